#pragma once
// Commands of a packet dump of a whole server interface: its creation with the interface's id,
// its filter and snapshot length (bytes kept of each frame), start and stop, and the download of
// the recorded bytes by offset. Every command but Create takes the dump's id first.

#include <string>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace PacketDump {

// The interface's remote id; gives the new dump's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

struct GetFilter : RPC::CommandType<std::string, RPC::RemoteId> {};
struct SetFilter : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct GetSnapshotLength : RPC::CommandType<int, RPC::RemoteId> {};
struct SetSnapshotLength : RPC::CommandType<void, RPC::RemoteId, int> {};

struct Start : RPC::CommandType<void, RPC::RemoteId> {};
struct Stop : RPC::CommandType<void, RPC::RemoteId> {};

// (dump, offset, maximum length): the recorded bytes from `offset` on, at most the maximum
// length of them; none when the server holds nothing beyond the offset yet.
struct DownloadPart : RPC::CommandType<std::string, RPC::RemoteId, long long, int> {};

}  // namespace PacketDump
}  // namespace Communication
}  // namespace Quorvane
