#pragma once
// Commands of the latency analysers of a traffic port: the basic analyser ("Latency.Basic") and
// the distribution analyser ("Latency.Tracker"), which also sorts each latency into the buckets
// of a range. Their creation and removal, their filter, the time tag they read, and their
// counters with their sample buffer. Times are nanoseconds; no value is checked by the client.

#include <string>
#include <utility>

#include "Quorvane/Communication/Latency.h"
#include "Quorvane/Communication/Commands/ReceiveTag.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Latency {
namespace Basic {

// The port's remote id; gives the new analyser's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

// A filter expression as text, compiled by the server; the empty text counts every frame.
struct SetFilter : RPC::CommandType<void, RPC::RemoteId, std::string> {};

// The tag the analyser reads: its format, its length and alignment, and its position; each can
// go back to the server's default.
QUORVANE_RECEIVE_TAG_COMMANDS(Basic)

struct ClearCounters : RPC::CommandType<void, RPC::RemoteId> {};
struct GetCounters : RPC::CommandType<Result, RPC::RemoteId> {};
struct GetHistoryCounters : RPC::CommandType<History, RPC::RemoteId> {};
// The sampling interval, and the number of samples the server keeps.
struct GetIntervalDuration : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetIntervalBufferLength : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalBufferLength : RPC::CommandType<void, RPC::RemoteId, long long> {};

}  // namespace Basic

namespace Tracker {

// The port's remote id; gives the new analyser's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

struct SetFilter : RPC::CommandType<void, RPC::RemoteId, std::string> {};

// The range of the buckets: (minimum, maximum); the server divides it into buckets.
struct GetRange : RPC::CommandType<std::pair<long long, long long>, RPC::RemoteId> {};
struct SetRange : RPC::CommandType<void, RPC::RemoteId, long long, long long> {};
struct GetBucketWidth : RPC::CommandType<long long, RPC::RemoteId> {};
struct GetBucketCount : RPC::CommandType<int, RPC::RemoteId> {};

QUORVANE_RECEIVE_TAG_COMMANDS(Tracker)

// Resets the counters and the buckets.
struct Reset : RPC::CommandType<void, RPC::RemoteId> {};
struct GetCounters : RPC::CommandType<Result, RPC::RemoteId> {};
struct GetHistoryCounters : RPC::CommandType<ResultHistory, RPC::RemoteId> {};
struct GetIntervalDuration : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetIntervalBufferLength : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalBufferLength : RPC::CommandType<void, RPC::RemoteId, long long> {};

}  // namespace Tracker
}  // namespace Latency
}  // namespace Communication
}  // namespace Quorvane
