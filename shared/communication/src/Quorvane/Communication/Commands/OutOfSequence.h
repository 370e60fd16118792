#pragma once
// Commands of an out-of-sequence analyser on a traffic port: its creation and removal, its
// filter, the sequence tag it reads, and its counters with their sample buffer. Times are
// nanoseconds; no value is checked by the client.

#include <string>

#include "Quorvane/Communication/OutOfSequence.h"
#include "Quorvane/Communication/Commands/ReceiveTag.h"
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
QUORVANE_RECEIVE_TAG_COMMANDS(OutOfSequence)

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
