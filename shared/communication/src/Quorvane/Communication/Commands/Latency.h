#pragma once
// Commands of the latency analysers of a traffic port: the basic analyser ("Latency.Basic") and
// the distribution analyser ("Latency.Tracker"), which also sorts each latency into the buckets
// of a range. Their creation and removal, their filter, the time tag they read, and their
// counters with their sample buffer. Times are nanoseconds; no value is checked by the client.

#include <string>
#include <utility>

#include "packet/TagFormat.h"
#include "Quorvane/Communication/Latency.h"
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
struct SetTagFormat : RPC::CommandType<void, RPC::RemoteId, packet::TagFormat> {};
struct SetTagMetrics : RPC::CommandType<void, RPC::RemoteId, packet::TagMetrics> {};
struct SetTagPosition : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetDefaultTagFormat : RPC::CommandType<void, RPC::RemoteId> {};
struct SetDefaultTagMetrics : RPC::CommandType<void, RPC::RemoteId> {};
struct SetDefaultTagPosition : RPC::CommandType<void, RPC::RemoteId> {};
struct GetTagFormat : RPC::CommandType<packet::TagFormat, RPC::RemoteId> {};
struct GetTagMetrics : RPC::CommandType<packet::TagMetrics, RPC::RemoteId> {};
struct GetTagPosition : RPC::CommandType<int, RPC::RemoteId> {};

// The tag commands above as one type, for code written once for every tagged analyser.
struct TagCommands {
    using SetTagFormat = Basic::SetTagFormat;
    using SetTagMetrics = Basic::SetTagMetrics;
    using SetTagPosition = Basic::SetTagPosition;
    using SetDefaultTagFormat = Basic::SetDefaultTagFormat;
    using SetDefaultTagMetrics = Basic::SetDefaultTagMetrics;
    using SetDefaultTagPosition = Basic::SetDefaultTagPosition;
    using GetTagFormat = Basic::GetTagFormat;
    using GetTagMetrics = Basic::GetTagMetrics;
    using GetTagPosition = Basic::GetTagPosition;
};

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

struct SetTagFormat : RPC::CommandType<void, RPC::RemoteId, packet::TagFormat> {};
struct SetTagMetrics : RPC::CommandType<void, RPC::RemoteId, packet::TagMetrics> {};
struct SetTagPosition : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetDefaultTagFormat : RPC::CommandType<void, RPC::RemoteId> {};
struct SetDefaultTagMetrics : RPC::CommandType<void, RPC::RemoteId> {};
struct SetDefaultTagPosition : RPC::CommandType<void, RPC::RemoteId> {};
struct GetTagFormat : RPC::CommandType<packet::TagFormat, RPC::RemoteId> {};
struct GetTagMetrics : RPC::CommandType<packet::TagMetrics, RPC::RemoteId> {};
struct GetTagPosition : RPC::CommandType<int, RPC::RemoteId> {};

// The tag commands above as one type, for code written once for every tagged analyser.
struct TagCommands {
    using SetTagFormat = Tracker::SetTagFormat;
    using SetTagMetrics = Tracker::SetTagMetrics;
    using SetTagPosition = Tracker::SetTagPosition;
    using SetDefaultTagFormat = Tracker::SetDefaultTagFormat;
    using SetDefaultTagMetrics = Tracker::SetDefaultTagMetrics;
    using SetDefaultTagPosition = Tracker::SetDefaultTagPosition;
    using GetTagFormat = Tracker::GetTagFormat;
    using GetTagMetrics = Tracker::GetTagMetrics;
    using GetTagPosition = Tracker::GetTagPosition;
};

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
