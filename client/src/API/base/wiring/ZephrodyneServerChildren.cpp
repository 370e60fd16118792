// The traffic server's operations on its ports, packet dumps and interface monitors that need
// those classes (declared in session/ZephrodyneServer.h): Destroy through the object's interface,
// the list of ports, and the start and stop of a group of its ports.
//
// They live here because they need the child classes complete (port/, capture/), and the
// session folder sits below the folders of those classes.

#include <tuple>
#include <vector>

#include "capture/InterfaceMonitor.h"
#include "capture/PacketDump.h"
#include "core/MakeString.h"
#include "core/PrivateExceptions.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/Server.h"
#include "Quorvane/RPC/Client.h"
#include "session/ZephrodyneInterface.h"
#include "session/ZephrodyneServer.h"

namespace API {

void ZephrodyneServer::PortDestroy(ZephrodynePort& port) { port.GetZephrodyneInterface().PortDestroy(port); }

std::vector<ZephrodynePort*> ZephrodyneServer::PortGet() { return GetChildrenByType<ZephrodynePort>(); }

void ZephrodyneServer::PacketDumpDestroy(PacketDump& dump) { dump.GetZephrodyneInterface()->PacketDumpDestroy(dump); }

void ZephrodyneServer::InterfaceMonitorDestroy(InterfaceMonitor& monitor) {
    monitor.GetZephrodyneInterface()->InterfaceMonitorDestroy(monitor);
}

void ZephrodyneServer::checkOwnPorts(const std::vector<ZephrodynePort*>& ports) {
    for (ZephrodynePort* port : ports) {
        if (port == nullptr) throw PrivateExceptions::NullPointerException("ZephrodynePort");
        if (port->ServerGet() != this)
            throw PrivateExceptions::InvalidArgumentException(MakeString()
                                                              << "Port on " << port->InterfaceNameGet()
                                                              << " belongs to another server than " << HostGet());
    }
}

namespace {

std::vector<Quorvane::RPC::RemoteId> PortIdsOf(const std::vector<ZephrodynePort*>& ports) {
    std::vector<Quorvane::RPC::RemoteId> ids;
    ids.reserve(ports.size());
    for (ZephrodynePort* port : ports) ids.push_back(port->getRemoteId());
    return ids;
}

}  // namespace

void ZephrodyneServer::PortsStart(const std::vector<ZephrodynePort*>& ports) {
    checkOwnPorts(ports);
    getClient().do_send<Quorvane::Communication::Server::StartPorts>(std::make_tuple(PortIdsOf(ports)));
}

void ZephrodyneServer::PortsStop(const std::vector<ZephrodynePort*>& ports) {
    checkOwnPorts(ports);
    getClient().do_send<Quorvane::Communication::Server::StopPorts>(std::make_tuple(PortIdsOf(ports)));
}

}  // namespace API
