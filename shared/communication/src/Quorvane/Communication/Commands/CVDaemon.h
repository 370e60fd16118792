#pragma once
// Commands of a coordination server as a whole: its clock, its description, the endpoint agents
// registered at it, their users, and the start of many agents at one moment.

#include <map>
#include <string>
#include <vector>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace CVDaemon {

// The server's clock in nanoseconds since the epoch.
struct GetCurrentTimestamp : RPC::CommandType<long long> {};

// The agents: their number, their device ids, and the remote ids of the agent objects that the
// identity ("login@host") may use.
struct GetDeviceListSize : RPC::CommandType<long long> {};
struct GetRegisteredDeviceIdentifiers : RPC::CommandType<std::vector<std::string>> {};
struct GetDevices : RPC::CommandType<std::vector<RPC::RemoteId>, std::string> {};
// Starts the agents together; gives the moment of the start on the server's clock.
struct StartMobileDevices : RPC::CommandType<long long, std::vector<RPC::RemoteId>> {};
// The client names per agent device id.
struct GetUsers : RPC::CommandType<std::map<std::string, std::vector<std::string>>> {};

// Description texts. GetSeries and GetServiceID are optional; a server without GetSeries
// answers GetType with a first word, a blank and the type.
struct GetType : RPC::CommandType<std::string> {};
struct GetSeries : RPC::CommandType<std::string> {};
struct GetVersion : RPC::CommandType<std::string> {};
struct GetMachineId : RPC::CommandType<std::string> {};
struct GetServiceID : RPC::CommandType<std::string> {};
struct GetManagementIPAddresses : RPC::CommandType<std::vector<std::string>> {};

}  // namespace CVDaemon
}  // namespace Communication
}  // namespace Quorvane
