#pragma once
// Commands of a telnet client that a traffic server runs on a traffic port: its creation and
// removal, where it connects and from which port, opening and closing, the text it sends and
// receives, the state of its TCP connection and its byte counts.

#include <string>

#include "Quorvane/Communication/NamedTuple.h"
#include "Quorvane/Communication/TCP.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Telnet {
namespace Client {

using RPC::RemoteId;

// The port's remote id; gives the client's.
struct Create : RPC::CommandType<RemoteId, RemoteId> {};
struct Destroy : RPC::CommandType<void, RemoteId> {};

struct SetRemoteAddress : RPC::CommandType<void, RemoteId, std::string> {};
struct GetRemoteAddress : RPC::CommandType<std::string, RemoteId> {};
struct SetRemotePort : RPC::CommandType<void, RemoteId, TCP::PortNumber> {};
struct GetRemotePort : RPC::CommandType<int, RemoteId> {};
struct SetLocalPort : RPC::CommandType<void, RemoteId, TCP::PortNumber> {};
struct GetLocalPort : RPC::CommandType<int, RemoteId> {};

struct Open : RPC::CommandType<void, RemoteId> {};
struct Close : RPC::CommandType<void, RemoteId> {};
struct Send : RPC::CommandType<void, RemoteId, std::string> {};
struct Receive : RPC::CommandType<std::string, RemoteId> {};

struct GetConnectionState : RPC::CommandType<TCP::ConnectionState, RemoteId> {};
// The byte counts of the connection: received, then sent.
struct RxBytes {
    using type = long long;
};
struct TxBytes {
    using type = long long;
};
struct GetByteCounters : RPC::CommandType<NamedTuple<RxBytes, TxBytes>, RemoteId> {};

}  // namespace Client
}  // namespace Telnet
}  // namespace Communication
}  // namespace Quorvane
