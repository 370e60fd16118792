#pragma once
// Commands of the PPPoE clients of a port. Create takes the port's remote id and gives the
// client's id, which every other command takes first. No command removes a client.

#include <string>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace PPPoE {
namespace Client {

// The state of the server's session; the numbers are those of the API's PPPoEStatus.
enum class Status : int { Initial = 0, Discovering = 1, Requesting = 2, SessionActive = 3, Terminated = 4 };

struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct SetServiceName : RPC::CommandType<void, RPC::RemoteId, std::string> {};
// Opens a session; gives its session id. A discovery without answer fails with
// PPPoEDiscoveryTimeout, a refused service name with PPPoEServiceNameError.
struct Start : RPC::CommandType<int, RPC::RemoteId> {};
struct Terminate : RPC::CommandType<void, RPC::RemoteId> {};
struct GetStatus : RPC::CommandType<Status, RPC::RemoteId> {};

}  // namespace Client
}  // namespace PPPoE
}  // namespace Communication
}  // namespace Quorvane
