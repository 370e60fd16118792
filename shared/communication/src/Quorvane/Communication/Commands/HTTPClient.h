#pragma once
// Commands of an HTTP client on a traffic port: one stateful HTTP request, its settings, its
// start and status, and the TCP and IP options of its connection.

#include <map>
#include <string>

#include "Quorvane/Communication/HTTP.h"
#include "Quorvane/Communication/TCP.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace HTTP {
namespace Client {

using RPC::RemoteId;

// The port's remote id; gives the client's.
struct Create : RPC::CommandType<RemoteId, RemoteId> {};
struct Destroy : RPC::CommandType<void, RemoteId> {};

struct StartRequest : RPC::CommandType<void, RemoteId> {};
struct StopRequest : RPC::CommandType<void, RemoteId> {};
struct SetRequestStartType : RPC::CommandType<void, RemoteId, RequestStartType> {};
struct GetRequestStatus : RPC::CommandType<RequestStatus, RemoteId> {};
struct IsFinished : RPC::CommandType<bool, RemoteId> {};
struct HasSession : RPC::CommandType<bool, RemoteId> {};
// Answers with the error the server recorded for the request as a remote error, or with nothing.
struct RethrowException : RPC::CommandType<void, RemoteId> {};
// A schedule that starts the request; gives the schedule's remote id.
struct CreatePageRequestSchedule : RPC::CommandType<RemoteId, RemoteId> {};

// Size in bytes, duration in nanoseconds, rate limit in bytes per second (0: none).
struct SetRequestSize : RPC::CommandType<void, RemoteId, long long> {};
struct SetRequestDuration : RPC::CommandType<void, RemoteId, long long> {};
struct SetRateLimit : RPC::CommandType<void, RemoteId, long long> {};
struct SetRequestPage : RPC::CommandType<void, RemoteId, std::string> {};
// Gives the URI split into address, port text and page (UriInfoId); a key may be absent.
struct SetRequestURI : RPC::CommandType<std::map<UriInfoId, std::string>, RemoteId, std::string> {};
struct GetRequestURI : RPC::CommandType<std::string, RemoteId> {};
// The method's upper-case name ("GET", ...).
struct SetMethod : RPC::CommandType<void, RemoteId, std::string> {};
struct SetRemoteAddress : RPC::CommandType<void, RemoteId, std::string> {};
struct GetRemoteAddress : RPC::CommandType<std::string, RemoteId> {};
struct SetRemotePort : RPC::CommandType<void, RemoteId, TCP::PortNumber> {};
struct GetRemotePort : RPC::CommandType<int, RemoteId> {};
struct SetLocalPort : RPC::CommandType<void, RemoteId, TCP::PortNumber> {};
struct GetLocalPort : RPC::CommandType<int, RemoteId> {};
struct GetClientId : RPC::CommandType<std::string, RemoteId> {};
struct GetServerId : RPC::CommandType<std::string, RemoteId> {};
struct GetServerClientId : RPC::CommandType<std::string, RemoteId> {};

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
// IPv4 type of service or IPv6 traffic class; IPv6 flow label.
struct SetTypeOfService : RPC::CommandType<void, RemoteId, int> {};
struct SetFlowLabel : RPC::CommandType<void, RemoteId, int> {};

// Sampling of the session's HTTP and TCP histories: interval in nanoseconds, buffer in samples.
// The setter and getter of a buffer length have different names.
struct SetHistoryIntervalDuration : RPC::CommandType<void, RemoteId, long long> {};
struct GetHistoryIntervalDuration : RPC::CommandType<long long, RemoteId> {};
struct SetHistoryIntervalBufferLength : RPC::CommandType<void, RemoteId, long long> {};
struct GetHistoryBufferLength : RPC::CommandType<long long, RemoteId> {};
struct SetTcpHistoryIntervalDuration : RPC::CommandType<void, RemoteId, long long> {};
struct GetTcpHistoryIntervalDuration : RPC::CommandType<long long, RemoteId> {};
struct SetTcpHistoryIntervalBufferLength : RPC::CommandType<void, RemoteId, long long> {};
struct GetTcpHistoryBufferLength : RPC::CommandType<long long, RemoteId> {};

struct SetCaptureEnabled : RPC::CommandType<void, RemoteId, bool> {};
// The bytes of the HTTP exchange that the server kept while capture was on, raw.
struct GetCapture : RPC::CommandType<std::string, RemoteId> {};
// 1 switches latency measurement on, 0 off.
struct SetLatencyEnabled : RPC::CommandType<void, RemoteId, int> {};

// Clients of endpoint agents only: the wait before the request (nanoseconds) and whether the
// agent restarts the session when its connection fails.
struct SetRequestInitialTimeToWait : RPC::CommandType<void, RemoteId, long long> {};
struct EnableTcpRestart : RPC::CommandType<void, RemoteId, bool> {};

}  // namespace Client
}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane
