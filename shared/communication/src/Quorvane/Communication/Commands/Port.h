#pragma once
// Commands of a traffic port: its creation on an interface and its removal, its largest frame
// size, start and stop, capabilities, and its receive counters with their sample buffer.

#include <string>

#include "Quorvane/Communication/Capability.h"
#include "Quorvane/Communication/Port.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace Port {

// The interface's remote id and the identity of the creating user ("login@host"); gives the
// new port's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId, std::string> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

// Frame sizes in bytes, Ethernet header included, CRC excluded. Unsigned sizes travel with the
// same bits as signed 32-bit integers.
struct GetMDL : RPC::CommandType<int, RPC::RemoteId> {};
struct SetMDL : RPC::CommandType<void, RPC::RemoteId, int> {};
struct GetMaximumMDL : RPC::CommandType<int, RPC::RemoteId> {};

struct Start : RPC::CommandType<void, RPC::RemoteId> {};
struct Stop : RPC::CommandType<void, RPC::RemoteId> {};

// Optional: servers that do not list it report no capabilities.
struct CapabilitiesGet : RPC::CommandType<CapabilityList, RPC::RemoteId> {};

struct ResetCounters : RPC::CommandType<void, RPC::RemoteId> {};
struct GetCounters : RPC::CommandType<Result, RPC::RemoteId> {};
struct GetHistoryCounters : RPC::CommandType<History, RPC::RemoteId> {};
// The sampling interval in nanoseconds, and the number of samples the server keeps.
struct GetIntervalDuration : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetIntervalCount : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalCount : RPC::CommandType<void, RPC::RemoteId, long long> {};

}  // namespace Port
}  // namespace Communication
}  // namespace Quorvane
