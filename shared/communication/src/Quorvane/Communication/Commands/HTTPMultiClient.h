#pragma once
// Commands of an HTTP multi-client on a traffic port: many HTTP sessions from one object against
// one HTTP server, their limits, destination, source ports, TCP and IP options and method, start,
// stop and status, the sampling of their aggregate counters, and those counters (a cumulative
// reading and the sampled history).

#include <string>
#include <vector>

#include "Quorvane/Communication/HTTPMultiClient.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace HTTP {
namespace MultiClient {

using RPC::RemoteId;

// The run state the server reports; any other number is a state the client does not know.
enum class Status : std::int32_t { Configuration = 100, Scheduled = 110, Running = 120, Finished = 130, Stopped = 140 };

// The port's remote id; gives the multi-client's.
struct Create : RPC::CommandType<RemoteId, RemoteId> {};
struct Destroy : RPC::CommandType<void, RemoteId> {};

struct Start : RPC::CommandType<void, RemoteId> {};
struct Stop : RPC::CommandType<void, RemoteId> {};
// A Status number.
struct GetStatus : RPC::CommandType<int, RemoteId> {};
struct IsFinished : RPC::CommandType<bool, RemoteId> {};

// Durations and the initial wait in nanoseconds, sizes in bytes, the rate limit in bytes per
// second; 0 is no limit.
struct SetTotalDuration : RPC::CommandType<void, RemoteId, long long> {};
struct SetTotalSize : RPC::CommandType<void, RemoteId, long long> {};
struct SetSessionDuration : RPC::CommandType<void, RemoteId, long long> {};
struct SetSessionSize : RPC::CommandType<void, RemoteId, long long> {};
struct SetSessionRateLimit : RPC::CommandType<void, RemoteId, long long> {};
struct SetInitialTimeToWait : RPC::CommandType<void, RemoteId, long long> {};
struct SetMaximumConcurrentRequests : RPC::CommandType<void, RemoteId, int> {};
struct SetCumulativeConnectionLimit : RPC::CommandType<void, RemoteId, int> {};
struct SetMaximumConcurrentConnectionAttempts : RPC::CommandType<void, RemoteId, int> {};
struct GetMaximumConcurrentConnectionAttempts : RPC::CommandType<int, RemoteId> {};

// The destination, passed on as given (the server checks it).
struct SetRemoteAddress : RPC::CommandType<void, RemoteId, std::string> {};
struct SetRemotePort : RPC::CommandType<void, RemoteId, int> {};
// The first and the last source port.
struct SetLocalPortRange : RPC::CommandType<void, RemoteId, int, int> {};
struct GetLocalPortRange : RPC::CommandType<std::vector<int>, RemoteId> {};

struct SetMaximumSegmentSize : RPC::CommandType<void, RemoteId, int> {};
struct GetMaximumSegmentSize : RPC::CommandType<int, RemoteId> {};
struct SetInitialWindowSize : RPC::CommandType<void, RemoteId, int> {};
struct GetInitialWindowSize : RPC::CommandType<int, RemoteId> {};
struct SetWindowScaleEnabled : RPC::CommandType<void, RemoteId, bool> {};
struct IsWindowScaleEnabled : RPC::CommandType<bool, RemoteId> {};
struct SetReceiveWindowScale : RPC::CommandType<void, RemoteId, int> {};
struct GetReceiveWindowScale : RPC::CommandType<int, RemoteId> {};
struct SetSlowStartThreshold : RPC::CommandType<void, RemoteId, int> {};
struct GetSlowStartThreshold : RPC::CommandType<int, RemoteId> {};
// The algorithm's lower-case name ("newreno", ...).
struct SetCongestionAvoidanceAlgorithm : RPC::CommandType<void, RemoteId, std::string> {};
struct GetCongestionAvoidanceAlgorithm : RPC::CommandType<std::string, RemoteId> {};
struct SetPragueEnabled : RPC::CommandType<void, RemoteId, bool> {};
struct IsPragueEnabled : RPC::CommandType<bool, RemoteId> {};
struct SetTypeOfService : RPC::CommandType<void, RemoteId, int> {};
struct SetFlowLabel : RPC::CommandType<void, RemoteId, int> {};
// The method's upper-case name ("GET", ...).
struct SetHTTPMethod : RPC::CommandType<void, RemoteId, std::string> {};
struct GetHTTPMethod : RPC::CommandType<std::string, RemoteId> {};

// Sampling of the aggregate counters: interval in nanoseconds, buffer in samples.
struct SetSnapshotInterval : RPC::CommandType<void, RemoteId, long long> {};
struct GetSnapshotInterval : RPC::CommandType<long long, RemoteId> {};
struct SetSnapshotBufferLength : RPC::CommandType<void, RemoteId, long long> {};
struct GetSnapshotBufferLength : RPC::CommandType<long long, RemoteId> {};

// The aggregate counters since the start, and the sampled ones the server holds ready.
struct GetCumulativeSnapshot : RPC::CommandType<Counters, RemoteId> {};
struct GetHistory : RPC::CommandType<History, RemoteId> {};

}  // namespace MultiClient
}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane
