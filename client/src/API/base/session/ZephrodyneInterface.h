#pragma once
// One usable interface of a traffic server: a member port of a trunk, or the whole of a
// non-trunk or USB interface. Traffic ports are created on it; it owns them.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class PhysicalInterface;
class ZephrodynePort;

class ZephrodyneInterface : public AbstractObject,
                            public Quorvane::RPC::ClientObject<ZephrodyneInterface>,
                            public proxy::Proxiable<ZephrodyneInterface> {
public:
    // Named after the physical interface, with "-<portId>" appended for a port id above 0.
    // Sends nothing.
    ZephrodyneInterface(PhysicalInterface& physical, const Quorvane::RPC::RemoteId& id, int portId);
    ~ZephrodyneInterface() override;

    // Registers "Name".
    void Initialize() override;
    // Releases the ports, last first (each sends its Destroy). Sends nothing itself.
    void Finalize() override;

    const std::string& NameGet() const;
    int PortIdGet() const;
    PhysicalInterface& GetPhysicalInterface();

    // Bits per second, asked each time; 1000000000 when the server does not list the command.
    long long SpeedGet() const;
    // The id of the interface's switch, asked each time; 1 when the server does not list the
    // command.
    long long SwitchIdGet() const;

    std::size_t PortCountGet() const;
    std::vector<ZephrodynePort*> PortGet();
    // Creates a port on the server and keeps it; errors of the creation pass on and nothing is
    // kept.
    ZephrodynePort* PortCreate();
    // Finalizes and deletes the port (which sends its Destroy); a port of another interface
    // changes nothing.
    void PortDestroy(ZephrodynePort& port);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace API
