#pragma once
// Commands of a TCP socket that a traffic server opens from a traffic port on behalf of a local
// connection of a TCP tunnel: its creation and removal, where it connects, and the bytes it
// carries each way.

#include <string>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace TCP {
namespace Socket {

using RPC::RemoteId;

// The port's remote id; gives the socket's.
struct Create : RPC::CommandType<RemoteId, RemoteId> {};
struct Destroy : RPC::CommandType<void, RemoteId> {};

struct SetRemotePort : RPC::CommandType<void, RemoteId, int> {};
struct SetRemoteAddress : RPC::CommandType<void, RemoteId, std::string> {};
// Connects to the remote address and port; an error reply when it cannot.
struct Open : RPC::CommandType<void, RemoteId> {};

// Bytes to the remote peer, in the order of the commands.
struct Send : RPC::CommandType<void, RemoteId, std::string> {};
// No Send follows: the remote peer sees the end of the stream.
struct Shutdown : RPC::CommandType<void, RemoteId> {};
// The next bytes from the remote peer; empty once the peer has finished sending. The server may
// hold the reply until there are bytes.
struct Receive : RPC::CommandType<std::string, RemoteId> {};

}  // namespace Socket
}  // namespace TCP
}  // namespace Communication
}  // namespace Quorvane
