#pragma once
// Commands of PPP on top of a PPPoE client. CreateOnTopOfPPPoE takes the PPPoE client's remote
// id and gives the PPP object's id. The authentication and network control protocols have no
// server object of their own: their commands take the PPP object's id. No command removes the
// PPP object. Addresses and interface identifiers travel as texts.

#include <string>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace PPP {

struct CreateOnTopOfPPPoE : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};

namespace PAP {
// (id, peer id, password).
struct SetConfig : RPC::CommandType<void, RPC::RemoteId, std::string, std::string> {};
}  // namespace PAP

namespace CHAP {
struct SetSecret : RPC::CommandType<void, RPC::RemoteId, std::string> {};
}  // namespace CHAP

namespace IPv4CP {
struct Open : RPC::CommandType<void, RPC::RemoteId> {};
struct Close : RPC::CommandType<void, RPC::RemoteId> {};
// The local address to propose, or (PeerProvided) a request that the peer provide one.
struct SetLocalIPAddress : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetLocalIPAddressPeerProvided : RPC::CommandType<void, RPC::RemoteId> {};
struct GetLocalIPAddress : RPC::CommandType<std::string, RPC::RemoteId> {};
struct GetRemoteIPAddress : RPC::CommandType<std::string, RPC::RemoteId> {};
}  // namespace IPv4CP

namespace IPv6CP {
struct Open : RPC::CommandType<void, RPC::RemoteId> {};
struct Close : RPC::CommandType<void, RPC::RemoteId> {};
struct GetLocalInterfaceId : RPC::CommandType<std::string, RPC::RemoteId> {};
struct GetRemoteInterfaceId : RPC::CommandType<std::string, RPC::RemoteId> {};
}  // namespace IPv6CP

}  // namespace PPP
}  // namespace Communication
}  // namespace Quorvane
