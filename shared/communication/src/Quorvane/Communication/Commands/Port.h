#pragma once
// Commands of a traffic port: its creation on an interface and its removal.

#include <string>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Port {

// The interface's remote id and the identity of the creating user ("login@host"); gives the
// new port's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId, std::string> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

}  // namespace Port
}  // namespace Communication
}  // namespace Quorvane
