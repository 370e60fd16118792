#pragma once
// Commands of a port's Ethernet identity. The MAC address is a setting of the server-side port,
// so the command is addressed by the port's remote id.

#include <string>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Port {

// The port's remote id and the MAC address text exactly as the caller wrote it.
struct SetMAC : RPC::CommandType<void, RPC::RemoteId, std::string> {};

}  // namespace Port
}  // namespace Communication
}  // namespace Quorvane
