#pragma once
// Commands that prepare, start or stop many timed objects of one server together. A schedule
// group has no server object: each command carries the remote ids of the members on that
// server (streams, HTTP clients, schedules).

#include <vector>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace ScheduleGroup {

struct Prepare : RPC::CommandType<void, std::vector<RPC::RemoteId>> {};
struct Start : RPC::CommandType<void, std::vector<RPC::RemoteId>> {};
struct Stop : RPC::CommandType<void, std::vector<RPC::RemoteId>> {};

}  // namespace ScheduleGroup
}  // namespace Communication
}  // namespace Quorvane
