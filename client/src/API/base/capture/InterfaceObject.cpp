/*
 * Creates the server object behind an interface's child and hands its id to the RemoteObject base.
 * The constructor's helper works from the interface alone, because it runs before that base and
 * interface_ exist.
 */
#include "capture/InterfaceObject.h"

#include "capture/InterfaceMonitor.h"
#include "capture/PacketDump.h"
#include "core/PublicExceptions.h"
#include "session/ZephrodyneInterface.h"

namespace API {
namespace {

template <class Self, class Create, class Destroy>
Quorvane::RPC::RemoteId CreateForInterface(ZephrodyneInterface& interface, const char* name) {
    // Checked before the create command is sent, so a refusal leaves no object on the server.
    if (!interface.getClient()->hasCommand<Create>()) throw UnsupportedFeature(name);
    return RemoteObject<Self, Destroy>::template created<Create>(interface);
}

}  // namespace

template <class Self, class Create, class Destroy>
InterfaceObject<Self, Create, Destroy>::InterfaceObject(ZephrodyneInterface& interface, const char* name)
    : AbstractObject(interface, name),
      RemoteObject<Self, Destroy>(interface.getClient(), CreateForInterface<Self, Create, Destroy>(interface, name)),
      interface_(interface) {}

template <class Self, class Create, class Destroy> InterfaceObject<Self, Create, Destroy>::~InterfaceObject() = default;

// The template bodies are visible only here, so each derived class needs its own instantiation to
// link.
template class InterfaceObject<PacketDump, Quorvane::Communication::PacketDump::Create,
                               Quorvane::Communication::PacketDump::Destroy>;
template class InterfaceObject<InterfaceMonitor, Quorvane::Communication::InterfaceMonitor::Create, NoDestroy>;

}  // namespace API
