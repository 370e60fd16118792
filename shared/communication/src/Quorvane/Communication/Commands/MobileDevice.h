#pragma once
// Commands of an endpoint agent, sent to its coordination server: the agent object itself, its
// settings, its run control (prepare, start, stop, results), its capabilities, its device and
// network data and its network monitors. Every command but Create takes the remote id of the
// agent (for the monitor's own commands: of the monitor) first.

#include <string>

#include "Quorvane/Communication/Capability.h"
#include "Quorvane/Communication/MobileDevice.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace MobileDevice {

using RPC::RemoteId;

// The agent object: made for a device id by the identity of the creating user ("login@host"),
// or found by its remote id.
struct Create : RPC::CommandType<RemoteId, std::string, std::string> {};
struct DeviceIdGet : RPC::CommandType<std::string, RemoteId> {};
struct Destroy : RPC::CommandType<void, RemoteId> {};

// Settings and state. Times and intervals in nanoseconds.
struct AppVersionGet : RPC::CommandType<std::string, RemoteId> {};
struct GetHeartbeatCount : RPC::CommandType<long long, RemoteId> {};
struct GetHeartbeatInterval : RPC::CommandType<long long, RemoteId> {};
struct SetHeartbeatInterval : RPC::CommandType<void, RemoteId, long long> {};
struct GetHeartbeatMaxFailCount : RPC::CommandType<long long, RemoteId> {};
struct SetHeartbeatMaxFailCount : RPC::CommandType<void, RemoteId, long long> {};
struct GetHeartbeatLastTimestamp : RPC::CommandType<long long, RemoteId> {};
struct ScenarioDurationGet : RPC::CommandType<long long, RemoteId> {};
struct ScenarioDurationSet : RPC::CommandType<void, RemoteId, long long> {};
// Optional.
struct GetScenarioHeartbeatInterval : RPC::CommandType<long long, RemoteId> {};
struct SetScenarioHeartbeatInterval : RPC::CommandType<void, RemoteId, long long> {};
// true takes the lock, false releases it; TryLock changes it only from the expected state.
struct Lock : RPC::CommandType<void, RemoteId, bool> {};
struct TryLock : RPC::CommandType<bool, RemoteId, bool, bool> {};
struct LockGet : RPC::CommandType<bool, RemoteId> {};
struct LockOwnerGet : RPC::CommandType<std::string, RemoteId> {};
struct LockIsOwner : RPC::CommandType<bool, RemoteId> {};
struct StateGet : RPC::CommandType<DeviceState, RemoteId> {};
struct LogGet : RPC::CommandType<std::string, RemoteId> {};
struct LogClear : RPC::CommandType<void, RemoteId> {};
struct LogLevelGet : RPC::CommandType<LogLevel, RemoteId> {};
struct LogLevelSet : RPC::CommandType<void, RemoteId, LogLevel> {};

// Run control. Start gives the moment of the start on the coordination server's clock. Stop is
// optional.
struct Prepare : RPC::CommandType<void, RemoteId> {};
struct Start : RPC::CommandType<long long, RemoteId> {};
struct Stop : RPC::CommandType<void, RemoteId> {};
struct GetResult : RPC::CommandType<void, RemoteId> {};
struct ClearResult : RPC::CommandType<void, RemoteId> {};

// Optional: agents that do not report capabilities keep the defaults.
struct CapabilitiesGet : RPC::CommandType<CapabilityList, RemoteId> {};

// The device.
struct DeviceBatteryLevelGet : RPC::CommandType<long long, RemoteId> {};
struct DeviceOsTypeGet : RPC::CommandType<OsType, RemoteId> {};
struct DeviceOsVersionGet : RPC::CommandType<std::string, RemoteId> {};
struct DeviceTypeGet : RPC::CommandType<std::string, RemoteId> {};
struct DeviceGivenNameGet : RPC::CommandType<std::string, RemoteId> {};

// The network: the extended report (newest), the plain one, and the IPv4 address alone, which
// every server offers.
struct NetworkInfoExtendGet : RPC::CommandType<NetworkInfoExt, RemoteId> {};
struct NetworkInfoGet : RPC::CommandType<NetworkInfo, RemoteId> {};
struct DeviceIPv4Get : RPC::CommandType<std::string, RemoteId> {};

// Network monitors: made with the agent's id, then addressed by their own.
struct NetworkInfoMonitorCreate : RPC::CommandType<RemoteId, RemoteId> {};
struct NetworkInfoMonitorDestroy : RPC::CommandType<void, RemoteId> {};
struct NetworkInfoMonitorHistoryGet : RPC::CommandType<NetworkInfoMonitorResultHistory, RemoteId> {};
struct NetworkInfoMonitorIntervalDurationGet : RPC::CommandType<long long, RemoteId> {};
struct NetworkInfoMonitorIntervalDurationSet : RPC::CommandType<void, RemoteId, long long> {};

}  // namespace MobileDevice
}  // namespace Communication
}  // namespace Quorvane
