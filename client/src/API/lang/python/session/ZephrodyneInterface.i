// The usable interfaces of a traffic server, on which traffic ports are created. They belong to
// their physical interface.

%{
#include "session/ZephrodyneInterface.h"
#include "capture/InterfaceMonitor.h"
#include "capture/PacketDump.h"
%}

namespace API {

class InterfaceMonitor;
class PacketDump;
class PhysicalInterface;
class ZephrodynePort;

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

class ZephrodyneInterface : public AbstractObject {
public:
    PhysicalInterface& GetPhysicalInterface();
    const std::string& NameGet() const;
    int64_t SpeedGet() const;
    int PortIdGet() const;
    std::size_t PortCountGet() const;
    std::vector<API::ZephrodynePort*> PortGet();
    ZephrodynePort* PortCreate();
    void PortDestroy(ZephrodynePort& port);
    PacketDump* PacketDumpCreate();
    void PacketDumpDestroy(PacketDump& dump);
    InterfaceMonitor* InterfaceMonitorCreate();
    void InterfaceMonitorDestroy(InterfaceMonitor& monitor);
    int64_t SwitchIdGet() const;
};

}  // namespace API
