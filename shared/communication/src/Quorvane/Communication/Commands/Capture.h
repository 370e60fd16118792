#pragma once
// Commands of a frame capture on a traffic port: its creation with the port's id, its filter,
// start and stop, and the status and frames that the server holds for it. Every command but Add
// takes the capture's id first.

#include <string>

#include "Quorvane/Communication/Capture.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Capture {

// The port's remote id; gives the new capture's remote id.
struct Add : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

// A BPF filter text, checked by the server only.
struct SetFilter : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct Start : RPC::CommandType<void, RPC::RemoteId> {};
struct Stop : RPC::CommandType<void, RPC::RemoteId> {};
// Drops the frames and the status counters that the server holds.
struct Clear : RPC::CommandType<void, RPC::RemoteId> {};

struct GetStatus : RPC::CommandType<StatusInfo, RPC::RemoteId> {};
// (capture, offset, count): at most `count` frames from the frame numbered `offset` (0 is the
// first frame captured).
struct GetFrames : RPC::CommandType<CaptureResult, RPC::RemoteId, long long, long long> {};

}  // namespace Capture
}  // namespace Communication
}  // namespace Quorvane
