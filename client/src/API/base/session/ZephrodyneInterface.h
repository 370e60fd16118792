#pragma once
// One usable interface of a traffic server: a member port of a trunk, or the whole of a
// non-trunk or USB interface. Traffic ports, packet dumps and interface monitors are created on
// it; it owns them.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "core/RemoteObject.h"

namespace API {

template <class T> class ChildObjects;
class InterfaceMonitor;
class PacketDump;
class PhysicalInterface;
class ZephrodynePort;

class ZephrodyneInterface : public AbstractObject,
                            public RemoteObject<ZephrodyneInterface, NoDestroy>,
                            public proxy::Proxiable<ZephrodyneInterface> {
public:
    // Named after the physical interface, with "-<portId>" appended for a port id above 0.
    // Sends nothing.
    ZephrodyneInterface(PhysicalInterface& physical, const Quorvane::RPC::RemoteId& id, int portId);
    ~ZephrodyneInterface() override;

    // Registers "Name".
    void RegisterAttributes() override;
    // Releases the ports, then the packet dumps, then the interface monitors, each list last
    // first (each object tears down its server object). Sends nothing itself.
    void Finalize() override;
    // What Finalize releases, in the same order, one object at a time with the wait check
    // polled before each (Quorvane::RPC::PollWaitCheck): what the check raises leaves, and the
    // objects not released yet stay listed. For a tear-down that the caller may interrupt.
    void ReleaseChildrenStepwise();

    const std::string& NameGet() const;
    int PortIdGet() const;
    PhysicalInterface& GetPhysicalInterface();

    // Bits per second, asked each time; 1000000000 when the server does not list the command.
    long long SpeedGet() const;
    // The id of the interface's switch, asked each time and read as a signed 32-bit number (the
    // low 32 bits of the answer); 1 when the server does not list the command.
    long long SwitchIdGet() const;

    std::size_t PortCountGet() const;
    std::vector<ZephrodynePort*> PortGet();
    // Creates a port on the server and keeps it; errors of the creation pass on and nothing is
    // kept.
    ZephrodynePort* PortCreate();
    // Finalizes and deletes the port (which sends its Destroy); a port of another interface
    // changes nothing.
    void PortDestroy(ZephrodynePort& port);

    // Create the object on the server and keep it (errors of the creation pass on and nothing
    // is kept); Destroy finalizes and deletes it, and ignores one of another interface.
    PacketDump* PacketDumpCreate();
    void PacketDumpDestroy(PacketDump& dump);
    InterfaceMonitor* InterfaceMonitorCreate();
    void InterfaceMonitorDestroy(InterfaceMonitor& monitor);

private:
    // The child lists, for the Create and Destroy functions defined in wiring/.
    ChildObjects<ZephrodynePort>& portList();
    ChildObjects<PacketDump>& dumpList();
    ChildObjects<InterfaceMonitor>& monitorList();

    class Impl;
    PrivateState<ZephrodyneInterface, Impl> impl_;
};

}  // namespace API
