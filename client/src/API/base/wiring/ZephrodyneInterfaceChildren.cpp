// The interface's Create and Destroy of its ports, packet dumps and interface monitors (declared
// in session/ZephrodyneInterface.h), over the interface's child lists.
//
// They live here because each makes its child's class (port/, capture/), and the session folder
// sits below the folders of those classes.

#include "capture/InterfaceMonitor.h"
#include "capture/PacketDump.h"
#include "core/ChildObjects.h"
#include "port/ZephrodynePort.h"
#include "session/ZephrodyneInterface.h"

namespace API {

ZephrodynePort* ZephrodyneInterface::PortCreate() { return portList().Add(new ZephrodynePort(*this)); }

void ZephrodyneInterface::PortDestroy(ZephrodynePort& port) { portList().Remove(port); }

PacketDump* ZephrodyneInterface::PacketDumpCreate() { return dumpList().Add(new PacketDump(*this)); }

void ZephrodyneInterface::PacketDumpDestroy(PacketDump& dump) { dumpList().Remove(dump); }

InterfaceMonitor* ZephrodyneInterface::InterfaceMonitorCreate() {
    return monitorList().Add(new InterfaceMonitor(*this));
}

void ZephrodyneInterface::InterfaceMonitorDestroy(InterfaceMonitor& monitor) { monitorList().Remove(monitor); }

}  // namespace API
