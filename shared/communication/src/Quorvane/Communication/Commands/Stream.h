#pragma once
// Commands of a transmit stream on a traffic port: its creation and removal, its frame count,
// inter-frame gap and initial wait, its timing modifier, start and stop, its runtime status, and
// its counters with their sample buffer.
// Times are nanoseconds; no value is checked by the client.

#include <string>

#include "Quorvane/Communication/RangedValue.h"
#include "Quorvane/Communication/Stream.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Stream {

// The port's remote id; gives the new stream's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

// -1 frames: send until stopped.
struct SetNumberOfFrames : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct SetInterFrameGap : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct SetInitialTimeToWait : RPC::CommandType<void, RPC::RemoteId, long long> {};

// Starting also resets the counters of the stream and of its frames.
struct Start : RPC::CommandType<void, RPC::RemoteId> {};
struct Stop : RPC::CommandType<void, RPC::RemoteId> {};

// The timing modifiers, sent whole with every change: bursts of `size` frames, `gap` ns from the
// end of one to the start of the next; or frame times varied along a normal distribution. No
// command removes one: the last one sent stays in force.
struct SetMultipleBurstModifier : RPC::CommandType<void, RPC::RemoteId, long long, long long> {};
struct SetNormalDistributionModifier : RPC::CommandType<void, RPC::RemoteId, long long> {};

// Whether the stream transmits, and why it failed to.
struct GetRuntimeStatus : RPC::CommandType<RuntimeStatusResult, RPC::RemoteId> {};

struct ClearCounters : RPC::CommandType<void, RPC::RemoteId> {};
struct GetCounters : RPC::CommandType<StreamResult, RPC::RemoteId> {};
struct GetHistoryCounters : RPC::CommandType<History, RPC::RemoteId> {};
// The sampling interval, and the number of samples the server keeps.
struct GetIntervalDuration : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetIntervalBufferLength : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalBufferLength : RPC::CommandType<void, RPC::RemoteId, long long> {};

// Streams of endpoint agents only (created with the agent's remote id): the UDP ports, the
// destination address and the IP type-of-service field of the frames the agent sends. Ports are
// at least 1; the replies are plain integers.
struct SetLocalPort : RPC::CommandType<void, RPC::RemoteId, RangedValue<int, 1, 2147483647>> {};
struct GetLocalPort : RPC::CommandType<int, RPC::RemoteId> {};
struct SetRemoteAddress : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct GetRemoteAddress : RPC::CommandType<std::string, RPC::RemoteId> {};
struct SetRemotePort : RPC::CommandType<void, RPC::RemoteId, RangedValue<int, 1, 2147483647>> {};
struct GetRemotePort : RPC::CommandType<int, RPC::RemoteId> {};
struct SetTypeOfService : RPC::CommandType<void, RPC::RemoteId, int> {};

}  // namespace Stream
}  // namespace Communication
}  // namespace Quorvane
