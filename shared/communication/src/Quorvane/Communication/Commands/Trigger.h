#pragma once
// Commands of a receive trigger on a traffic port: its creation and removal, its filter, and its
// counters with their sample buffer. Times are nanoseconds; no value is checked by the client.

#include <string>

#include "Quorvane/Communication/Trigger.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Trigger {

// The port's remote id; gives the new trigger's remote id.
struct CreateBasic : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

// A filter expression as text, compiled by the server; the empty text counts every frame.
struct SetFilter : RPC::CommandType<void, RPC::RemoteId, std::string> {};

struct ClearCounters : RPC::CommandType<void, RPC::RemoteId> {};
struct GetCounters : RPC::CommandType<Result, RPC::RemoteId> {};
struct GetHistoryCounters : RPC::CommandType<History, RPC::RemoteId> {};
// The sampling interval, and the number of samples the server keeps.
struct GetIntervalDuration : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetIntervalBufferLength : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalBufferLength : RPC::CommandType<void, RPC::RemoteId, long long> {};

}  // namespace Trigger
}  // namespace Communication
}  // namespace Quorvane
