#pragma once
// Commands of an out-of-sequence analyser on a traffic port: its creation and removal, its
// filter, the sequence tag it reads, and its counters with their sample buffer. Times are
// nanoseconds; no value is checked by the client.

#include <string>

#include "packet/TagFormat.h"
#include "Quorvane/Communication/OutOfSequence.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace OutOfSequence {

// The port's remote id; gives the new analyser's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

// A filter expression as text, compiled by the server; the empty text counts every frame.
struct SetFilter : RPC::CommandType<void, RPC::RemoteId, std::string> {};

// The tag the analyser reads: its format, its length and alignment, and its position in bytes
// from the end of the frame; each can go back to the server's default.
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
    using SetTagFormat = OutOfSequence::SetTagFormat;
    using SetTagMetrics = OutOfSequence::SetTagMetrics;
    using SetTagPosition = OutOfSequence::SetTagPosition;
    using SetDefaultTagFormat = OutOfSequence::SetDefaultTagFormat;
    using SetDefaultTagMetrics = OutOfSequence::SetDefaultTagMetrics;
    using SetDefaultTagPosition = OutOfSequence::SetDefaultTagPosition;
    using GetTagFormat = OutOfSequence::GetTagFormat;
    using GetTagMetrics = OutOfSequence::GetTagMetrics;
    using GetTagPosition = OutOfSequence::GetTagPosition;
};

struct ClearCounters : RPC::CommandType<void, RPC::RemoteId> {};
struct GetCounters : RPC::CommandType<Result, RPC::RemoteId> {};
struct GetHistoryCounters : RPC::CommandType<History, RPC::RemoteId> {};
// The sampling interval, and the number of samples the server keeps.
struct GetIntervalDuration : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetIntervalBufferLength : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalBufferLength : RPC::CommandType<void, RPC::RemoteId, long long> {};

}  // namespace OutOfSequence
}  // namespace Communication
}  // namespace Quorvane
