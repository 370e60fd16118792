#pragma once
// Commands of one usable interface of a traffic server. Both are optional: a server that does
// not list them has 1 Gbit/s interfaces on switch 1.

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Interface {

// Bits per second.
struct GetSpeed : RPC::CommandType<long long, RPC::RemoteId> {};
struct GetSwitchId : RPC::CommandType<long long, RPC::RemoteId> {};

}  // namespace Interface
}  // namespace Communication
}  // namespace Quorvane
