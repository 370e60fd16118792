#pragma once
// One traffic server below the root: the object that owns the server's connection, its table of
// remote errors, its physical interfaces (and through them every interface and port), the users
// of its interfaces and its service information. Every object below it sends its commands
// through getClient().
//
// The root builds it in ServerAdd: the constructor connects and reads the command list;
// Initialize reads the interfaces, builds the interface tree and only then installs the error
// table, so the errors of those first requests reach the caller untranslated. The connection
// time-out bounds the whole set-up: connecting, the command list and the first interface list
// (Quorvane::RPC::Client::ConnectionTimeout when it runs out). From then on every remote error
// of the connection arrives as its API exception, carrying the host text.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "session/PhysicalInterfaceType.h"
#include "core/Proxy.h"
#include "core/TrafficServerLink.h"
#include "Quorvane/RPC/ClientFwd.h"

namespace Quorvane {
namespace Communication {
namespace Server {
class PhysicalInterfaceDescriptor;
}  // namespace Server
}  // namespace Communication
}  // namespace Quorvane

namespace API {

class InterfaceMonitor;
class PacketDump;
class PhysicalInterface;
class Schedule;
class User;
class Zephrodyne;
class ZephrodyneInterface;
class ZephrodynePort;
class ZephrodyneServerServiceInfo;

class ZephrodyneServer : public AbstractObject, public proxy::Proxiable<ZephrodyneServer>, public TrafficServerLink {
public:
    // Connects to `host` on `port` modulo 65536 with a time-out of `timeoutNs` in whole seconds
    // (under one second: the default of 10 s), on the caller's thread, and reads the server's
    // command list. Raises the connection's errors (Quorvane::RPC::Client), which the root
    // translates. The service information keeps `port` as given.
    ZephrodyneServer(Zephrodyne& root, const std::string& host, int port, long long timeoutNs);
    ~ZephrodyneServer() override;

    // Registers "Timestamp" (asks the server when printed).
    void RegisterAttributes() override;
    // Reads the interfaces and installs the error table.
    void Initialize() override;
    // Puts the connection's default error mapping back, releases the users, the physical
    // interfaces (their ports send their Destroy commands) and the service information, then
    // closes the connection.
    void Finalize() override;
    // Releases the users and every object below the interfaces in Finalize's order, one object
    // at a time with the wait check polled before each (ChildObjects::clearStepwise): a
    // tear-down that the caller may interrupt, leaving listed what it did not release. The
    // physical interfaces, the interfaces and the connection stay.
    void ReleaseChildrenStepwise();

    // Reads the server's interfaces again: a descriptor whose MAC address is known updates that
    // physical interface, a new one adds a physical interface named "<type>-<n>" (n counts per
    // type over the server's life; one that cannot be built has used up its n all the same); an
    // unknown type is logged and left out.
    void Update();

    Quorvane::RPC::Client& getClient() override;
    ZephrodyneServer* trafficServerGet() override { return this; }
    const Quorvane::RPC::Client& getClient() const;
    // The host text as given to ServerAdd.
    const std::string& HostGet() const;

    // Throws the API exception that the error table gives for `e`; never returns.
    [[noreturn]] void HandleError(const Quorvane::RPC::Exception& e) const;

    // The server's clock in nanoseconds since the epoch.
    long long TimestampGet() const;
    ZephrodyneServerServiceInfo* ServiceInfoGet();

    std::vector<PhysicalInterface*> PhysicalInterfacesGet();
    std::vector<PhysicalInterface*> PhysicalInterfacesGetByType(PhysicalInterfaceType type);
    // The names of the interfaces of every physical interface, in list order.
    std::vector<std::string> InterfaceNamesGet();
    // The interface of that exact name; PrivateExceptions::UnknownZephrodyneInterface when there
    // is none, TechnicalError when there are several.
    ZephrodyneInterface* InterfaceGetByName(const std::string& name);

    // A new port on the interface of that name, on `interface`, or on member `index` of a trunk
    // (the index is ignored for other physical interfaces). Owned by the interface; `interface`
    // and `physical` may belong to another server, whose interface then takes the port.
    ZephrodynePort* PortCreate(const std::string& name);
    ZephrodynePort* PortCreate(ZephrodyneInterface& interface);
    ZephrodynePort* PortCreate(PhysicalInterface& physical, int index);
    // Removes the port from its own interface (which sends its Destroy).
    void PortDestroy(ZephrodynePort& port);
    // Every port below the server, depth first.
    std::vector<ZephrodynePort*> PortGet();

    // A packet dump or interface monitor on the interface of that name (as InterfaceGetByName)
    // or on `interface`, owned by the interface; Destroy hands the object to its own interface.
    PacketDump* PacketDumpCreate(const std::string& name);
    PacketDump* PacketDumpCreate(ZephrodyneInterface& interface);
    void PacketDumpDestroy(PacketDump& dump);
    InterfaceMonitor* InterfaceMonitorCreate(const std::string& name);
    InterfaceMonitor* InterfaceMonitorCreate(ZephrodyneInterface& interface);
    void InterfaceMonitorDestroy(InterfaceMonitor& monitor);

    // Releases the users of an earlier call, then asks the server for the users of its
    // interfaces and builds them; a failed request or a refused reply leaves no users. Entries
    // of unknown interfaces are skipped.
    std::vector<User*> UsersGet();

    // One request with the ports' remote ids (also when the list is empty). A port that is null
    // or belongs to another server raises a ConfigError and nothing is sent.
    void PortsStart(const std::vector<ZephrodynePort*>& ports);
    void PortsStop(const std::vector<ZephrodynePort*>& ports);
    // PortsStart/PortsStop with PortGet().
    void PortsStartAll();
    void PortsStopAll();

    // Start (Stop) of each schedule in turn, one request each; a schedule destroyed by script code
    // that a wait of an earlier one's request runs is passed over.
    void SchedulesStart(const std::vector<Schedule*>& schedules);
    void SchedulesStop(const std::vector<Schedule*>& schedules);

    // Refreshes every topmost result below the server through the root's ResultsRefresh.
    void ResultsRefreshAll();

    // The nearest traffic server above `object` (the object itself is not tested);
    // std::runtime_error "There is no server" when there is none.
    static ZephrodyneServer* Above(const AbstractObject& object);

private:
    // The results below the server are refreshed on its connection.
    ResultsOwner GetResultsOwner() override { return {&getClient(), InstanceSerial(), 0}; }
    void checkOwnPorts(const std::vector<ZephrodynePort*>& ports);
    void applyDescriptors(const std::vector<Quorvane::Communication::Server::PhysicalInterfaceDescriptor>& descriptors);

    class Impl;
    Zephrodyne& root_;
    PrivateState<ZephrodyneServer, Impl> impl_;
};

}  // namespace API
