// A traffic server below the root: its interface tree, its ports, its users, its clock and its
// description.

%{
#include "session/ZephrodyneServer.h"
#include "capture/InterfaceMonitor.h"
#include "capture/PacketDump.h"
%}

// The fast overload dispatch tries the one overload that takes as many arguments as given and
// names all overloads when that overload's conversion fails with a TypeError. A number that is
// out of range must fail the same way (NotImplementedError with the prototypes), so in overload
// sets the integer parameters named below report every failure as a TypeError.
%define %zeph_overload_integer(TYPE, NAME)
%typemap(in, noblock=1, fragment=SWIG_AsVal_frag(TYPE)) TYPE NAME (TYPE val, int ecode = 0) {
    ecode = SWIG_AsVal(TYPE)($input, &val);
    if (!SWIG_IsOK(ecode)) {
        %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
    }
    $1 = static_cast< $1_ltype >(val);
}
%enddef

namespace API {

class InterfaceMonitor;
class PacketDump;
class PhysicalInterface;
class User;
class ZephrodyneInterface;
class ZephrodynePort;
class ZephrodyneServerServiceInfo;

%feature("docstring") ZephrodyneServer "A connected traffic server."
%feature("docstring") ZephrodyneServer::PhysicalInterfacesGet "The server's physical interfaces.\n\n:rtype: PhysicalInterfaceList"
%feature("docstring") ZephrodyneServer::PhysicalInterfacesGetByType "The physical interfaces of one kind.\n\n:param type: one of the ``PhysicalInterfaceType_`` constants\n:type type: int\n:rtype: PhysicalInterfaceList"
%feature("docstring") ZephrodyneServer::InterfaceGetByName "The interface of that name; ``ConfigError`` when there is none.\n\n:param name: the interface name\n:type name: str\n:rtype: ZephrodyneInterface"
%feature("docstring") ZephrodyneServer::InterfaceNamesGet "The names of all interfaces of the server.\n\n:rtype: StringList"
%feature("docstring") ZephrodyneServer::PortCreate(const std::string&) "Creates a port on the interface of that name.\n\n:param name: the interface name\n:type name: str\n:rtype: ZephrodynePort"
%feature("docstring") ZephrodyneServer::PortCreate(ZephrodyneInterface&) "Creates a port on an interface.\n\n:param interface: the interface\n:type interface: ZephrodyneInterface\n:rtype: ZephrodynePort"
%feature("docstring") ZephrodyneServer::PortCreate(PhysicalInterface&, int) "Creates a port on a physical interface; for a trunk on its member ``index``.\n\n:param physical: the physical interface\n:type physical: PhysicalInterface\n:param index: the trunk member (ignored for other kinds)\n:type index: int\n:rtype: ZephrodynePort"
%feature("docstring") ZephrodyneServer::PortDestroy "Destroys a port of this server.\n\n:param port: the port\n:type port: ZephrodynePort"
%feature("docstring") ZephrodyneServer::PortGet "Every port of the server.\n\n:rtype: ZephrodynePortList"
%feature("docstring") ZephrodyneServer::UsersGet "Asks the server for the users of its interfaces.\n\n:rtype: UserList"
%feature("docstring") ZephrodyneServer::Update "Reads the server's interfaces again.\n\n.. deprecated:: 2.0\n   The interface tree is read when the server is added."
%feature("docstring") ZephrodyneServer::TimestampGet "The server's clock in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") ZephrodyneServer::PortsStart "Starts the ports, all in one request.\n\n:param ports: ports of this server\n:type ports: ZephrodynePortList"
%feature("docstring") ZephrodyneServer::PortsStop "Stops the ports, all in one request.\n\n:param ports: ports of this server\n:type ports: ZephrodynePortList"
%feature("docstring") ZephrodyneServer::PortsStartAll "Starts every port of the server."
%feature("docstring") ZephrodyneServer::PortsStopAll "Stops every port of the server."
%feature("docstring") ZephrodyneServer::ServiceInfoGet "The server's description.\n\n:rtype: ZephrodyneServerServiceInfo"
%feature("docstring") ZephrodyneServer::PacketDumpCreate(const std::string&) "Creates a packet dump of the interface of that name.\n\n:param name: the interface name\n:type name: str\n:rtype: PacketDump"
%feature("docstring") ZephrodyneServer::PacketDumpCreate(ZephrodyneInterface&) "Creates a packet dump of an interface.\n\n:param interface: the interface\n:type interface: ZephrodyneInterface\n:rtype: PacketDump"
%feature("docstring") ZephrodyneServer::PacketDumpDestroy "Destroys a packet dump (stopping it).\n\n:param dump: the dump\n:type dump: PacketDump"
%feature("docstring") ZephrodyneServer::InterfaceMonitorCreate(const std::string&) "Creates an interface monitor of the interface of that name.\n\n:param name: the interface name\n:type name: str\n:rtype: InterfaceMonitor"
%feature("docstring") ZephrodyneServer::InterfaceMonitorCreate(ZephrodyneInterface&) "Creates an interface monitor of an interface.\n\n:param interface: the interface\n:type interface: ZephrodyneInterface\n:rtype: InterfaceMonitor"
%feature("docstring") ZephrodyneServer::InterfaceMonitorDestroy "Destroys an interface monitor.\n\n:param monitor: the monitor\n:type monitor: InterfaceMonitor"
%feature("docstring") ZephrodyneServer::ResultsRefreshAll "Refreshes every result below the server."

// An index that is no 32-bit integer fits no overload.
%zeph_overload_integer(int, index)

class ZephrodyneServer : public AbstractObject {
public:
    std::vector<API::PhysicalInterface*> PhysicalInterfacesGet();
    std::vector<API::PhysicalInterface*> PhysicalInterfacesGetByType(PhysicalInterfaceType type);
    ZephrodyneInterface* InterfaceGetByName(const std::string& name);
    std::vector<std::string> InterfaceNamesGet();
    ZephrodynePort* PortCreate(const std::string& name);
    ZephrodynePort* PortCreate(ZephrodyneInterface& interface);
    ZephrodynePort* PortCreate(PhysicalInterface& physical, int index);
    void PortDestroy(ZephrodynePort& port);
    std::vector<API::ZephrodynePort*> PortGet();
    PacketDump* PacketDumpCreate(const std::string& name);
    PacketDump* PacketDumpCreate(ZephrodyneInterface& interface);
    void PacketDumpDestroy(PacketDump& dump);
    InterfaceMonitor* InterfaceMonitorCreate(const std::string& name);
    InterfaceMonitor* InterfaceMonitorCreate(ZephrodyneInterface& interface);
    void InterfaceMonitorDestroy(InterfaceMonitor& monitor);
    std::vector<API::User*> UsersGet();
    void Update();
    int64_t TimestampGet() const;
    void PortsStart(const std::vector<API::ZephrodynePort*>& ports);
    void PortsStop(const std::vector<API::ZephrodynePort*>& ports);
    void PortsStartAll();
    void PortsStopAll();
    ZephrodyneServerServiceInfo* ServiceInfoGet();
    void ResultsRefreshAll();
};

%clear int index;

}  // namespace API
