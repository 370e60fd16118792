#pragma once
// Commands of an HTTP multi-server on a traffic port: the serving side of many HTTP sessions, its
// listening port, the TCP options of the sessions it accepts, start and stop, the sampling of its
// aggregate counters, and those counters (the counter ids and records of the multi-client).

#include <string>

#include "Quorvane/Communication/HTTPMultiClient.h"
#include "Quorvane/Communication/TCP.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace HTTP {
namespace MultiServer {

using RPC::RemoteId;

// The port's remote id; gives the multi-server's.
struct Create : RPC::CommandType<RemoteId, RemoteId> {};
struct Destroy : RPC::CommandType<void, RemoteId> {};

struct Start : RPC::CommandType<void, RemoteId> {};
struct Stop : RPC::CommandType<void, RemoteId> {};

struct SetPort : RPC::CommandType<void, RemoteId, TCP::PortNumber> {};
struct GetPort : RPC::CommandType<int, RemoteId> {};

struct SetMaximumSegmentSize : RPC::CommandType<void, RemoteId, int> {};
struct GetMaximumSegmentSize : RPC::CommandType<int, RemoteId> {};
struct SetInitialWindowSize : RPC::CommandType<void, RemoteId, int> {};
struct GetInitialWindowSize : RPC::CommandType<int, RemoteId> {};
struct SetWindowScaleEnabled : RPC::CommandType<void, RemoteId, bool> {};
// Non-zero when enabled.
struct IsWindowScaleEnabled : RPC::CommandType<int, RemoteId> {};
struct SetWindowScaleFactor : RPC::CommandType<void, RemoteId, int> {};
struct GetWindowScaleFactor : RPC::CommandType<int, RemoteId> {};
struct SetSlowStartThreshold : RPC::CommandType<void, RemoteId, int> {};
struct GetSlowStartThreshold : RPC::CommandType<int, RemoteId> {};
// The algorithm's lower-case name ("newreno", ...).
struct SetCongestionAvoidanceAlgorithm : RPC::CommandType<void, RemoteId, std::string> {};
struct GetCongestionAvoidanceAlgorithm : RPC::CommandType<std::string, RemoteId> {};
struct SetPragueEnabled : RPC::CommandType<void, RemoteId, bool> {};
struct IsPragueEnabled : RPC::CommandType<bool, RemoteId> {};

// Sampling of the aggregate counters: interval in nanoseconds, buffer in samples.
struct SetSnapshotInterval : RPC::CommandType<void, RemoteId, long long> {};
struct GetSnapshotInterval : RPC::CommandType<long long, RemoteId> {};
struct SetSnapshotBufferLength : RPC::CommandType<void, RemoteId, long long> {};
struct GetSnapshotBufferLength : RPC::CommandType<long long, RemoteId> {};

struct GetCumulativeSnapshot : RPC::CommandType<MultiClient::Counters, RemoteId> {};
struct GetHistory : RPC::CommandType<MultiClient::History, RemoteId> {};

}  // namespace MultiServer
}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane
