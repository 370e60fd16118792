#pragma once
// Commands of the TCP side of one HTTP session: its creation (the area has no removal: the
// server drops it with its HTTP session), the connection's state and options, and its TCP
// results (cumulative and sampled).

#include <string>

#include "Quorvane/Communication/TCP.h"
#include "Quorvane/Communication/TCPSessionInfo.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace TCP {
namespace SessionInfo {

using RPC::RemoteId;

// The HTTP session information's remote id; gives the TCP session information's.
struct Create : RPC::CommandType<RemoteId, RemoteId> {};

struct GetConnectionState : RPC::CommandType<ConnectionState, RemoteId> {};
// The algorithm's name, in any letter case.
struct GetCongestionAvoidanceAlgorithm : RPC::CommandType<std::string, RemoteId> {};
struct GetMaximumSegmentSize : RPC::CommandType<int, RemoteId> {};
struct IsPragueEnabled : RPC::CommandType<bool, RemoteId> {};

struct GetCumulativeSnapshot : RPC::CommandType<Result, RemoteId> {};
struct GetCombinedSnapshotHistory : RPC::CommandType<History, RemoteId> {};
// The sampling interval in nanoseconds and the number of samples the server keeps; the setter
// and getter of the buffer length have different names.
struct GetIntervalDuration : RPC::CommandType<long long, RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RemoteId, long long> {};
struct GetBufferLength : RPC::CommandType<long long, RemoteId> {};
struct SetIntervalBufferLength : RPC::CommandType<void, RemoteId, long long> {};

}  // namespace SessionInfo
}  // namespace TCP
}  // namespace Communication
}  // namespace Quorvane
