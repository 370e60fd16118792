#pragma once
// Commands of the IPv4 layer of a port. AddIPv4Protocol takes the port's remote id and gives
// the IPv4 object's id, which every other command takes first. Addresses travel as texts; the
// server judges them. No command removes the IPv4 object.

#include <string>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace IPv4 {

struct AddIPv4Protocol : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct SetIP : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct GetIP : RPC::CommandType<std::string, RPC::RemoteId> {};
struct SetNetmask : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct GetNetmask : RPC::CommandType<std::string, RPC::RemoteId> {};
struct SetGateway : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct GetGateway : RPC::CommandType<std::string, RPC::RemoteId> {};
// (id, address, use the ARP cache 0 or 1): the neighbour's MAC address text.
struct ResolveIP : RPC::CommandType<std::string, RPC::RemoteId, std::string, int> {};
struct SendGratuitousARPRequest : RPC::CommandType<void, RPC::RemoteId> {};
struct SendGratuitousARPReply : RPC::CommandType<void, RPC::RemoteId> {};

}  // namespace IPv4
}  // namespace Communication
}  // namespace Quorvane
