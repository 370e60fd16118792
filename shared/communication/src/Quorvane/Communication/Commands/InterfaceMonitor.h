#pragma once
// Commands of an interface monitor, which counts what one server interface receives and
// transmits: its creation with the interface's id, its filters and switches per direction, its
// sampling settings, start, stop and counter reset, and its counters as one reading or as the
// server's sample buffer. Every command but Create takes the monitor's id first. The area has no
// destroy command.

#include <string>

#include "Quorvane/Communication/InterfaceMonitor.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace InterfaceMonitor {

// The interface's remote id; gives the new monitor's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};

struct Start : RPC::CommandType<void, RPC::RemoteId> {};
struct Stop : RPC::CommandType<void, RPC::RemoteId> {};
struct ClearCounters : RPC::CommandType<void, RPC::RemoteId> {};

// BPF filter texts: both directions, or one.
struct SetFilter : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetRxFilter : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetTxFilter : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetRxEnabled : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct SetTxEnabled : RPC::CommandType<void, RPC::RemoteId, bool> {};

// The sampling interval in nanoseconds, and the number of intervals the server keeps.
struct GetIntervalDuration : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalDuration : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetIntervalBufferLength : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetIntervalBufferLength : RPC::CommandType<void, RPC::RemoteId, long long> {};

struct GetCounters : RPC::CommandType<InterfaceMonitorResult, RPC::RemoteId> {};
struct GetHistoryCounters : RPC::CommandType<History, RPC::RemoteId> {};

}  // namespace InterfaceMonitor
}  // namespace Communication
}  // namespace Quorvane
