#pragma once
// Commands of the information on one HTTP session, of a client or of a server: its creation and
// removal, the request it made, its status, and its HTTP results (cumulative and sampled).

#include <string>

#include "Quorvane/Communication/HTTP.h"
#include "Quorvane/Communication/HTTPSessionInfo.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace HTTP {
namespace SessionInfo {

using RPC::RemoteId;

// The client's remote id; gives the session information's.
struct CreateClientInfo : RPC::CommandType<RemoteId, RemoteId> {};
// The server's remote id and the identifier of a client it served.
struct CreateServerInfoForClient : RPC::CommandType<RemoteId, RemoteId, std::string> {};
struct Destroy : RPC::CommandType<void, RemoteId> {};

struct GetRequestType : RPC::CommandType<RequestType, RemoteId> {};
// Bytes for a size request, nanoseconds for a duration request.
struct GetRequestValue : RPC::CommandType<long long, RemoteId> {};
// The method's name, in any letter case.
struct GetMethod : RPC::CommandType<std::string, RemoteId> {};
struct GetRequestStatus : RPC::CommandType<RequestStatus, RemoteId> {};

struct GetCumulativeSnapshot : RPC::CommandType<Result, RemoteId> {};
struct GetCombinedSnapshotHistory : RPC::CommandType<History, RemoteId> {};
// The sampling interval in nanoseconds and the number of samples the server keeps; the setter
// and getter of the buffer length have different names.
struct GetIntervalDuration : RPC::CommandType<long long, RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RemoteId, long long> {};
struct GetBufferLength : RPC::CommandType<long long, RemoteId> {};
struct SetIntervalBufferLength : RPC::CommandType<void, RemoteId, long long> {};

}  // namespace SessionInfo
}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane
