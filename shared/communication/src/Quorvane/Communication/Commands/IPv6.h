#pragma once
// Commands of the IPv6 layer of a port. AddIPv6Protocol takes the port's remote id and gives
// the IPv6 object's id, which every other command takes first. Addresses travel as texts and
// lists of texts; the server judges them. No command removes the IPv6 object.

#include <string>
#include <vector>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace IPv6 {

using AddressList = std::vector<std::string>;

struct AddIPv6Protocol : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct GetLinkLocalIP : RPC::CommandType<std::string, RPC::RemoteId> {};
// (id, address without prefix, prefix length).
struct AddManualIP : RPC::CommandType<void, RPC::RemoteId, std::string, int> {};
struct RemoveManualIP : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct ClearManualIPs : RPC::CommandType<void, RPC::RemoteId> {};
struct GetManualIPs : RPC::CommandType<AddressList, RPC::RemoteId> {};
struct GetStatelessIPs : RPC::CommandType<AddressList, RPC::RemoteId> {};
struct GetDHCPIPs : RPC::CommandType<AddressList, RPC::RemoteId> {};
struct SetGateway : RPC::CommandType<void, RPC::RemoteId, std::string> {};
// Empty when no gateway is set.
struct GetGateway : RPC::CommandType<std::string, RPC::RemoteId> {};
struct GetRouters : RPC::CommandType<AddressList, RPC::RemoteId> {};
struct StatelessAutoconfiguration : RPC::CommandType<void, RPC::RemoteId> {};
// (id, address): the neighbour's MAC address text; NeighborDiscovery bypasses the cache.
struct NeighborDiscovery : RPC::CommandType<std::string, RPC::RemoteId, std::string> {};
struct Resolve : RPC::CommandType<std::string, RPC::RemoteId, std::string> {};
// (id, destination): the source address the port would use.
struct SelectSourceAddress : RPC::CommandType<std::string, RPC::RemoteId, std::string> {};

}  // namespace IPv6
}  // namespace Communication
}  // namespace Quorvane
