#pragma once
// Commands of a frame size distribution trigger on a traffic port: its creation and removal, its
// filter, and its counters with the frames counted per size.

#include <string>

#include "Quorvane/Communication/SizeDistribution.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace SizeDistribution {

// The port's remote id; gives the new trigger's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

// A filter expression as text, compiled by the server; the empty text counts every frame.
struct SetFilter : RPC::CommandType<void, RPC::RemoteId, std::string> {};

struct ClearCounters : RPC::CommandType<void, RPC::RemoteId> {};
struct GetCounters : RPC::CommandType<SizeDistributionCounters, RPC::RemoteId> {};

}  // namespace SizeDistribution
}  // namespace Communication
}  // namespace Quorvane
