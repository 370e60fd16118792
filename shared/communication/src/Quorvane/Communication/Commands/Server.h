#pragma once
// Commands of a traffic server as a whole: its interfaces, users, clock, description and the
// start and stop of many ports in one request.

#include <map>
#include <string>
#include <vector>

#include "Quorvane/Communication/Server/PhysicalInterfaceDescriptor.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Server {

// One descriptor per physical interface, in the server's order.
struct GetInterfaces : RPC::CommandType<std::vector<PhysicalInterfaceDescriptor>> {};
// The server's clock in nanoseconds since the epoch.
struct GetCurrentTimestamp : RPC::CommandType<long long> {};
// The ports' remote ids; an empty list is allowed.
struct StartPorts : RPC::CommandType<void, std::vector<RPC::RemoteId>> {};
struct StopPorts : RPC::CommandType<void, std::vector<RPC::RemoteId>> {};
// The user names per interface remote id.
struct GetUsers : RPC::CommandType<std::map<RPC::RemoteId, std::vector<std::string>>> {};

// Description texts; the first two and the last two are optional.
struct GetServiceType : RPC::CommandType<std::string> {};
struct GetSeries : RPC::CommandType<std::string> {};
// Older servers: type and series in one text, separated by a blank.
struct GetType : RPC::CommandType<std::string> {};
struct GetVersion : RPC::CommandType<std::string> {};
struct GetMachineId : RPC::CommandType<std::string> {};
struct GetServiceID : RPC::CommandType<std::string> {};

}  // namespace Server
}  // namespace Communication
}  // namespace Quorvane
