/*
 * Ties a port object to its counterpart on the server: construction creates the remote port, and
 * finalization sends its Destroy. The Create command runs while the base classes are being
 * initialised, so a failed command ends construction before the object exists. Name, speed, switch
 * id and server are read through the stored interface reference, which must outlive the port.
 */
#include "ZephrodynePort.h"

#include "PhysicalInterface.h"
#include "Quorvane/Communication/Commands/Port.h"
#include "Quorvane/RPC/Client.h"
#include "UserIdentity.h"
#include "ZephrodyneInterface.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::Port;

Quorvane::RPC::RemoteId CreateOnServer(const ZephrodyneInterface& interface) {
    return interface.send<Commands::Create>(IdentifyUser());
}

}  // namespace

ZephrodynePort::ZephrodynePort(ZephrodyneInterface& interface)
    : AbstractObject(interface, "ZephrodynePort"),
      ClientObject(interface.getClient(), CreateOnServer(interface)),
      interface_(interface) {}

ZephrodynePort::~ZephrodynePort() = default;

void ZephrodynePort::Initialize() {
    RegisterAttribute("Name", &ZephrodynePort::InterfaceNameGet);
    AbstractObject::Initialize();
}

void ZephrodynePort::Finalize() {
    // Needs the client and the remote id, so it goes out before the base class tears down.
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    AbstractObject::Finalize();
}

const std::string& ZephrodynePort::InterfaceNameGet() const { return interface_.NameGet(); }

ZephrodyneInterface& ZephrodynePort::GetZephrodyneInterface() { return interface_; }

ZephrodyneServer* ZephrodynePort::ServerGet() {
    return &interface_.GetPhysicalInterface().GetZephrodyneServer();
}

long long ZephrodynePort::InterfaceSpeedGet() const { return interface_.SpeedGet(); }

long long ZephrodynePort::InterfaceSwitchIdGet() const { return interface_.SwitchIdGet(); }

}  // namespace API
