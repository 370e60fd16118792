// The docstrings of the session classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

namespace API {

// PhysicalInterface.i
%zeph_enum_texts(ConvertLinkStatusToString, ParseLinkStatus, status, "LinkStatus_", "Offline, Online, Unplugged or Unknown", ZEPH_DOC_ANY_CASE)
%zeph_enum_texts(ConvertLinkTypeToString, ParseLinkType, type, "LinkType_", "Ethernet or USB", ZEPH_DOC_ANY_CASE)
%zeph_enum_texts(ConvertPhysicalInterfaceTypeToString, ParsePhysicalInterfaceType, type, "PhysicalInterfaceType_", "trunk, nontrunk or usb", ZEPH_DOC_ANY_CASE)
%feature("docstring") PhysicalInterface::NameGet "The interface's name, as the server reported it when it listed its interfaces.\n\n:rtype: str"
%feature("docstring") PhysicalInterface "A physical network interface of a traffic server."
%feature("docstring") PhysicalInterface::IdGet "The interface's number on its server (0, 1, ...).\n\n:rtype: int"
%feature("docstring") PhysicalInterface::TypeGet "The kind of interface: one of the ``PhysicalInterfaceType_`` constants.\n\n:rtype: int"
%feature("docstring") PhysicalInterface::MacAddressGet "The MAC address as the server reports it.\n\n:rtype: str"
%feature("docstring") PhysicalInterface::ZephrodyneInterfaceGet "The usable interfaces built on this physical interface.\n\n:rtype: ZephrodyneInterfaceList"
%feature("docstring") PhysicalInterface::ZephrodyneInterfaceCountGet "The number of usable interfaces.\n\n:rtype: int"
%feature("docstring") PhysicalInterface::LinkStatusGet "The link state: one of the ``LinkStatus_`` constants.\n\n:rtype: int"
%feature("docstring") PhysicalInterface::LinkTypeGet "The link kind: one of the ``LinkType_`` constants.\n\n:rtype: int"
%feature("docstring") PhysicalInterface::VendorNameGet "The vendor of the network adapter.\n\n:rtype: str"
%feature("docstring") PhysicalInterface::ProductNameGet "The product name of the network adapter.\n\n:rtype: str"

// ServiceInfo.i
%feature("docstring") ServiceInfo "The description of a server: its type, series, version and ids."
%feature("docstring") ServiceInfo::TypeGet "The kind of service.\n\n:rtype: str"
%feature("docstring") ServiceInfo::SeriesGet "The hardware series.\n\n:rtype: str"
%feature("docstring") ServiceInfo::VersionGet "The software version of the server.\n\n:rtype: str"
%feature("docstring") ServiceInfo::MachineIDGet "The id of the machine the server runs on.\n\n:rtype: str"
%feature("docstring") ServiceInfo::ServiceIDGet "The identifier that the server gives its running service.\n\n:rtype: str"
%feature("docstring") ZephrodyneServerServiceInfo "The description of a traffic server and of the connection to it."
%feature("docstring") ZephrodyneServerServiceInfo::ManagementIPAddressGet "The server's management addresses.\n\n:rtype: StringList"
%feature("docstring") ZephrodyneServerServiceInfo::ConnectionHostGet "The host as given to ``Zephrodyne.ServerAdd``.\n\n:rtype: str"
%feature("docstring") ZephrodyneServerServiceInfo::ConnectionIPAddressGet ZEPH_DOC_HostIPv4Address
%feature("docstring") ZephrodyneServerServiceInfo::ConnectionPortNumberGet "The TCP port of the connection.\n\n:rtype: int"

// User.i
%feature("docstring") User "A user of an interface of a traffic server."
%feature("docstring") User::NameGet "The user's name.\n\n:rtype: str"
%feature("docstring") User::InterfaceGet "The interface the user uses.\n\n:rtype: ZephrodyneInterface"

// Zephrodyne.i
%feature("docstring") Zephrodyne "The root of the session: the traffic servers, coordination servers and schedule groups."
%feature("docstring") Zephrodyne::InstanceGet "The root, created on the first call.\n\n:rtype: Zephrodyne"
%feature("docstring") Zephrodyne::DestroyInstance "Releases the root and everything below it, for the rest of the process."
%feature("docstring") Zephrodyne::APIVersionGet "The version of the client library.\n\n:rtype: str"
%feature("docstring") Zephrodyne::ServerAdd "Connects to a traffic server; without a port on port 9002, without a time-out with the default one (10 s).\n\n:param host: host name or address\n:type host: str\n:param port: TCP port (optional)\n:type port: int\n:param timeout: connection time-out in nanoseconds (optional)\n:type timeout: int\n:rtype: ZephrodyneServer"
%feature("docstring") Zephrodyne::ServerGet "The connected traffic servers.\n\n:rtype: ZephrodyneServerList"
%feature("docstring") Zephrodyne::ServerRemove "Disconnects a traffic server and releases everything below it.\n\n:param server: the server\n:type server: ZephrodyneServer"
%feature("docstring") Zephrodyne::ServerRemoveAll "Disconnects every traffic server."
%feature("docstring") Zephrodyne::ConvalloAdd "Connects to a coordination server; without a port on port 9101, without a time-out with the default one (10 s).\n\n:param host: host name or address\n:type host: str\n:param port: TCP port (optional)\n:type port: int\n:param timeout: connection time-out in nanoseconds (optional)\n:type timeout: int\n:rtype: Convallo"
%feature("docstring") Zephrodyne::ConvalloGet "The connected coordination servers.\n\n:rtype: ConvalloList"
%feature("docstring") Zephrodyne::ConvalloRemove "Disconnects a coordination server.\n\n:param convallo: the server\n:type convallo: Convallo"
%feature("docstring") Zephrodyne::ConvalloRemoveAll "Disconnects every coordination server."
%feature("docstring") Zephrodyne::ServerCount "The number of connected traffic servers.\n\n:rtype: int"
%feature("docstring") Zephrodyne::PortsStart "Starts the ports, one request per server.\n\n:param ports: the ports\n:type ports: ZephrodynePortList"
%feature("docstring") Zephrodyne::PortsStop "Stops the ports, one request per server.\n\n:param ports: the ports\n:type ports: ZephrodynePortList"
%feature("docstring") Zephrodyne::PortsStartAll "Starts every port of every server."
%feature("docstring") Zephrodyne::PortsStopAll "Stops every port of every server."
%feature("docstring") Zephrodyne::ResultsRefresh "Refreshes the results together, batched per server.\n\n:param results: the results\n:type results: AbstractRefreshableResultList"
%feature("docstring") Zephrodyne::AmbrovantsStart "Starts endpoint agents of one coordination server at one moment.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList\n:return: the moment of the start in local time, in nanoseconds since the epoch\n:rtype: int"
%feature("docstring") Zephrodyne::AmbrovantsStartAndWait "Starts endpoint agents of one coordination server at one moment and waits until that moment.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList"
%feature("docstring") Zephrodyne::AmbrovantsPrepare "Prepares endpoint agents one after the other; the first failure ends it.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList"
%feature("docstring") Zephrodyne::AmbrovantsPrepareAsync "Asks endpoint agents to prepare, without waiting.\n\n:param endpoints: the agents\n:type endpoints: AmbrovantList"
%feature("docstring") Zephrodyne::SchedulesStart "Starts the schedules.\n\n:param schedules: the schedules\n:type schedules: ScheduleList"
%feature("docstring") Zephrodyne::SchedulesStop "Stops the schedules.\n\n:param schedules: the schedules\n:type schedules: ScheduleList"
%feature("docstring") Zephrodyne::ScheduleGroupCreate "A new, empty schedule group.\n\n:rtype: ScheduleGroup"
%feature("docstring") Zephrodyne::ScheduleGroupGet "The schedule groups.\n\n:rtype: ScheduleGroupList"

// ZephrodyneInterface.i
%feature("docstring") ZephrodyneInterface "A usable interface of a traffic server: a trunk member or a whole interface."
%feature("docstring") ZephrodyneInterface::GetPhysicalInterface "Private: the physical interface this interface belongs to.\n\n:rtype: PhysicalInterface"
%feature("docstring") ZephrodyneInterface::NameGet "The interface's name, as ``ZephrodyneServer.PortCreate`` takes it.\n\n:rtype: str"
%feature("docstring") ZephrodyneInterface::SpeedGet "The interface's speed in bits per second, asked from the server.\n\n:rtype: int"
%feature("docstring") ZephrodyneInterface::PortIdGet "The member number within a trunk; 0 for other interfaces.\n\n:rtype: int"
%feature("docstring") ZephrodyneInterface::PortCountGet "The number of ports created on this interface.\n\n:rtype: int"
%feature("docstring") ZephrodyneInterface::PortGet "The ports created on this interface.\n\n:rtype: ZephrodynePortList"
%feature("docstring") ZephrodyneInterface::PortCreate "Creates a traffic port on this interface.\n\n:rtype: ZephrodynePort"
%feature("docstring") ZephrodyneInterface::PortDestroy "Destroys a port of this interface; a port of another interface is left alone.\n\n:param port: the port\n:type port: ZephrodynePort"
%feature("docstring") ZephrodyneInterface::PacketDumpCreate "Creates a packet dump of this interface.\n\n:rtype: PacketDump"
%feature("docstring") ZephrodyneInterface::PacketDumpDestroy "Destroys a packet dump of this interface (stopping it); one of another interface is left alone.\n\n:param dump: the dump\n:type dump: PacketDump"
%feature("docstring") ZephrodyneInterface::InterfaceMonitorCreate "Creates an interface monitor of this interface.\n\n:rtype: InterfaceMonitor"
%feature("docstring") ZephrodyneInterface::InterfaceMonitorDestroy "Destroys an interface monitor of this interface; one of another interface is left alone.\n\n:param monitor: the monitor\n:type monitor: InterfaceMonitor"
%feature("docstring") ZephrodyneInterface::SwitchIdGet "The id of the interface's switch, asked from the server.\n\n:rtype: int"

// ZephrodyneServer.i
%feature("docstring") ZephrodyneServer "A connected traffic server."
%feature("docstring") ZephrodyneServer::PhysicalInterfacesGet "The server's physical interfaces.\n\n:rtype: PhysicalInterfaceList"
%feature("docstring") ZephrodyneServer::PhysicalInterfacesGetByType "The physical interfaces of one kind.\n\n:param type: one of the ``PhysicalInterfaceType_`` constants\n:type type: int\n:rtype: PhysicalInterfaceList"
%feature("docstring") ZephrodyneServer::InterfaceGetByName "The interface of that name; ``ConfigError`` when there is none.\n\n:param name: the interface name\n:type name: str\n:rtype: ZephrodyneInterface"
%feature("docstring") ZephrodyneServer::InterfaceNamesGet "The names of all interfaces of the server.\n\n:rtype: StringList"
%feature("docstring") ZephrodyneServer::PortCreate "Creates a port on the interface of that name, on an interface, or on a physical interface (for a trunk on its member ``index``).\n\n:param name: the interface name, or the interface, or the physical interface\n:type name: str, ZephrodyneInterface or PhysicalInterface\n:param index: with a physical interface: the trunk member (ignored for other kinds)\n:type index: int\n:rtype: ZephrodynePort"
%feature("docstring") ZephrodyneServer::PortDestroy "Destroys a port of this server.\n\n:param port: the port\n:type port: ZephrodynePort"
%feature("docstring") ZephrodyneServer::PortGet "Every port of the server.\n\n:rtype: ZephrodynePortList"
%feature("docstring") ZephrodyneServer::UsersGet "Asks the server for the users of its interfaces.\n\n:rtype: UserList"
%feature("docstring") ZephrodyneServer::Update "Reads the server's interfaces again.\n\n.. deprecated:: 2.0\n   The interface tree is read when the server is added."
%feature("docstring") ZephrodyneServer::TimestampGet ZEPH_DOC_ServerClockNanosecondsSince
%feature("docstring") ZephrodyneServer::PortsStart "Starts the ports, all in one request.\n\n:param ports: ports of this server\n:type ports: ZephrodynePortList"
%feature("docstring") ZephrodyneServer::PortsStop "Stops the ports, all in one request.\n\n:param ports: ports of this server\n:type ports: ZephrodynePortList"
%feature("docstring") ZephrodyneServer::PortsStartAll "Starts every port of the server."
%feature("docstring") ZephrodyneServer::PortsStopAll "Stops every port of the server."
%feature("docstring") ZephrodyneServer::ServiceInfoGet "The server's description.\n\n:rtype: ZephrodyneServerServiceInfo"
%feature("docstring") ZephrodyneServer::PacketDumpCreate "Creates a packet dump of the interface of that name, or of an interface.\n\n:param name: the interface name, or the interface\n:type name: str or ZephrodyneInterface\n:rtype: PacketDump"
%feature("docstring") ZephrodyneServer::PacketDumpDestroy "Destroys a packet dump (stopping it).\n\n:param dump: the dump\n:type dump: PacketDump"
%feature("docstring") ZephrodyneServer::InterfaceMonitorCreate "Creates an interface monitor of the interface of that name, or of an interface.\n\n:param name: the interface name, or the interface\n:type name: str or ZephrodyneInterface\n:rtype: InterfaceMonitor"
%feature("docstring") ZephrodyneServer::InterfaceMonitorDestroy "Destroys an interface monitor.\n\n:param monitor: the monitor\n:type monitor: InterfaceMonitor"
%feature("docstring") ZephrodyneServer::ResultsRefreshAll ZEPH_DOC_RefreshesEveryResultBelow

}  // namespace API
