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
