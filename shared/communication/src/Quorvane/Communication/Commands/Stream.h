#pragma once
// Commands of a transmit stream on a traffic port: its creation and removal, its frame count,
// inter-frame gap and initial wait, start and stop, and its counters with their sample buffer.
// Times are nanoseconds; no value is checked by the client.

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

struct ClearCounters : RPC::CommandType<void, RPC::RemoteId> {};
struct GetCounters : RPC::CommandType<StreamResult, RPC::RemoteId> {};
struct GetHistoryCounters : RPC::CommandType<History, RPC::RemoteId> {};
// The sampling interval, and the number of samples the server keeps.
struct GetIntervalDuration : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetIntervalBufferLength : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalBufferLength : RPC::CommandType<void, RPC::RemoteId, long long> {};

}  // namespace Stream
}  // namespace Communication
}  // namespace Quorvane
