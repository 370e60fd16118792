#pragma once
// Commands of one frame of a transmit stream: its creation and removal, its content, the
// server's automatic layer-3 and layer-4 checksum and length fields, its size modifier, its time
// and sequence tags, and its counters with their sample buffer. Every command but Create names the frame.

#include <tuple>
#include <vector>

#include "Quorvane/Communication/Frame.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"
#include "packet/TagFormat.h"

namespace Quorvane {
namespace Communication {
namespace Frame {

// The stream's remote id; gives the new frame's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

// The frame without its frame check sequence, as raw bytes.
struct SetBytes : RPC::CommandType<void, RPC::RemoteId, std::vector<unsigned char>> {};
// The UDP payload of a frame of an endpoint agent's stream, as raw bytes.
struct SetPayload : RPC::CommandType<void, RPC::RemoteId, std::vector<unsigned char>> {};

// The switches that make the server fill in a field before each transmission. The queries are
// optional: a server that does not list one has the switch off.
struct GetL3AutoChecksumEnabled : RPC::CommandType<bool, RPC::RemoteId> {};
struct SetL3AutoChecksumEnabled : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct GetL3AutoLengthEnabled : RPC::CommandType<bool, RPC::RemoteId> {};
struct SetL3AutoLengthEnabled : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct GetL4AutoChecksumEnabled : RPC::CommandType<bool, RPC::RemoteId> {};
struct SetL4AutoChecksumEnabled : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct GetL4AutoLengthEnabled : RPC::CommandType<bool, RPC::RemoteId> {};
struct SetL4AutoLengthEnabled : RPC::CommandType<void, RPC::RemoteId, bool> {};

// The frame's size modifier, sent whole with every change (sizes in bytes): growing from the
// minimum to the maximum by `step`, each size sent `iteration` times; or drawn between the two.
// The modifier has no server object of its own; its counters are kept under the frame's id.
struct SetGrowingSizeModifier : RPC::CommandType<void, RPC::RemoteId, long long, long long, long long, long long> {};
struct SetRandomSizeModifier : RPC::CommandType<void, RPC::RemoteId, long long, long long> {};
struct GetFrameSizeModifierResult : RPC::CommandType<FrameSizeModifierResult, RPC::RemoteId> {};

// Tags: each command names the frame and the tag's kind (0 time stamp, 1 sequence number).
// A position counts bytes from the end of the frame; it travels as a signed 32-bit integer with
// the bits of the unsigned position. The tag format comes back as the two numbers the server
// sent, [kind, format], so that the receiver can refuse a kind it does not know.
struct EnableTag : RPC::CommandType<void, RPC::RemoteId, int, bool> {};
struct GetTagFormat : RPC::CommandType<std::tuple<int, int>, RPC::RemoteId, int> {};
struct GetTagMetrics : RPC::CommandType<packet::TagMetrics, RPC::RemoteId, int> {};
struct GetTagPosition : RPC::CommandType<int, RPC::RemoteId, int> {};
struct SetTagPosition : RPC::CommandType<void, RPC::RemoteId, int, int> {};
struct SetAutomaticTagPosition : RPC::CommandType<void, RPC::RemoteId, int> {};

struct ClearCounters : RPC::CommandType<void, RPC::RemoteId> {};
struct GetCumulativeSnapshot : RPC::CommandType<Result, RPC::RemoteId> {};
struct GetHistoryCounters : RPC::CommandType<History, RPC::RemoteId> {};
// The sampling interval, and the number of samples the server keeps.
struct GetIntervalDuration : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetIntervalBufferLength : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalBufferLength : RPC::CommandType<void, RPC::RemoteId, long long> {};

}  // namespace Frame
}  // namespace Communication
}  // namespace Quorvane
