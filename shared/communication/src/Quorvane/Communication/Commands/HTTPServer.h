#pragma once
// Commands of an HTTP server on a traffic port: its creation and removal, start, stop and status,
// its listening port, the TCP options of the sessions it accepts, the sampling of its session
// histories, and the identifiers of the clients it served.

#include <string>
#include <vector>

#include "Quorvane/Communication/TCP.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace HTTP {
namespace Server {

using RPC::RemoteId;

// The port's remote id; gives the server's.
struct Create : RPC::CommandType<RemoteId, RemoteId> {};
struct Destroy : RPC::CommandType<void, RemoteId> {};

struct Start : RPC::CommandType<void, RemoteId> {};
struct Stop : RPC::CommandType<void, RemoteId> {};
// A Status number (any other number is a status the client does not know).
struct GetStatus : RPC::CommandType<int, RemoteId> {};

struct SetPort : RPC::CommandType<void, RemoteId, TCP::PortNumber> {};
struct GetPort : RPC::CommandType<int, RemoteId> {};

struct SetMaximumSegmentSize : RPC::CommandType<void, RemoteId, int> {};
struct GetMaximumSegmentSize : RPC::CommandType<int, RemoteId> {};
struct SetInitialWindowSize : RPC::CommandType<void, RemoteId, int> {};
struct GetInitialWindowSize : RPC::CommandType<int, RemoteId> {};
struct EnableWindowScaling : RPC::CommandType<void, RemoteId, bool> {};
struct GetWindowScaling : RPC::CommandType<bool, RemoteId> {};
struct SetReceiveWindowScale : RPC::CommandType<void, RemoteId, int> {};
struct GetReceiveWindowScale : RPC::CommandType<int, RemoteId> {};
struct SetSlowStartThreshold : RPC::CommandType<void, RemoteId, int> {};
struct GetSlowStartThreshold : RPC::CommandType<int, RemoteId> {};
// The algorithm's lower-case name ("newreno", ...).
struct SetCongestionAvoidanceAlgorithm : RPC::CommandType<void, RemoteId, std::string> {};
struct GetCongestionAvoidanceAlgorithm : RPC::CommandType<std::string, RemoteId> {};
struct SetPragueEnabled : RPC::CommandType<void, RemoteId, bool> {};
struct IsPragueEnabled : RPC::CommandType<bool, RemoteId> {};

// Whether the server keeps the sessions it served.
struct StoreSessions : RPC::CommandType<void, RemoteId, bool> {};

// Sampling of the sessions' HTTP and TCP histories: interval in nanoseconds, buffer in samples.
// The setter and getter of a buffer length have different names.
struct SetHistoryIntervalDuration : RPC::CommandType<void, RemoteId, long long> {};
struct GetHistoryIntervalDuration : RPC::CommandType<long long, RemoteId> {};
struct SetHistoryIntervalBufferLength : RPC::CommandType<void, RemoteId, long long> {};
struct GetHistoryBufferLength : RPC::CommandType<long long, RemoteId> {};
struct SetTcpHistoryIntervalDuration : RPC::CommandType<void, RemoteId, long long> {};
struct GetTcpHistoryIntervalDuration : RPC::CommandType<long long, RemoteId> {};
struct SetTcpHistoryIntervalBufferLength : RPC::CommandType<void, RemoteId, long long> {};
struct GetTcpHistoryBufferLength : RPC::CommandType<long long, RemoteId> {};

// The identifiers of the clients the server served, in the server's order.
struct GetClientIdentifiers : RPC::CommandType<std::vector<std::string>, RemoteId> {};

}  // namespace Server
}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane
