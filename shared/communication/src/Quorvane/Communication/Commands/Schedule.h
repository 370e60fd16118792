#pragma once
// Commands of a schedule: a server object that runs one timed action of its owner.

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Schedule {

// The wait before the action, in nanoseconds.
struct SetInitialTimeToWait : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct Prepare : RPC::CommandType<void, RPC::RemoteId> {};
struct Start : RPC::CommandType<void, RPC::RemoteId> {};
struct Stop : RPC::CommandType<void, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

}  // namespace Schedule
}  // namespace Communication
}  // namespace Quorvane
