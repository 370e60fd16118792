#pragma once
// Commands of the MLD object of an IPv6 layer: its listener sessions (one multicast address
// each), their listening with or without a source filter, the timed forms of these (schedules),
// and the counters of the object and of each session. Create takes the IPv6 object's id; every
// other command takes the id of the object it acts on first.

#include <string>
#include <vector>

#include "Quorvane/Communication/Commands/IGMP.h"
#include "Quorvane/IPv6Address.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace MLD {

enum class Version : unsigned char { V1 = 1, V2 = 2 };
enum class FilterMode : unsigned char { Exclude = 0, Include = 1 };

struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};
// (MLD object, version, address): the new session's id.
struct CreateSession : RPC::CommandType<RPC::RemoteId, RPC::RemoteId, Version, IPv6Address> {};
struct DestroySession : RPC::CommandType<void, RPC::RemoteId> {};

// Version 1.
struct StartListening : RPC::CommandType<void, RPC::RemoteId> {};
struct StopListening : RPC::CommandType<void, RPC::RemoteId> {};
// Version 2: (session, filter mode, sources).
struct IPv6MulticastListen : RPC::CommandType<void, RPC::RemoteId, FilterMode, std::vector<IPv6Address>> {};

// Each takes the session's id and gives the new schedule's id.
struct CreateStartSchedule : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct CreateStopSchedule : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct CreateIPMulticastListenSchedule : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};

namespace Schedule {
struct SetFilterMode : RPC::CommandType<void, RPC::RemoteId, FilterMode> {};
struct SetSourceList : RPC::CommandType<void, RPC::RemoteId, std::vector<IPv6Address>> {};
}  // namespace Schedule

namespace ProtocolInfo {

// The version 1 done counter is 203 and the report counter 202.
enum class CounterId : int {
    Rx = 100,
    RxListenerQueries = 101,
    RxListenerReports = 102,
    RxVersion1ListenerQueries = 103,
    RxVersion1ListenerReports = 104,
    RxVersion1ListenerDones = 105,
    RxVersion2ListenerQueries = 106,
    RxVersion2ListenerReports = 107,
    Tx = 200,
    TxListenerReports = 201,
    TxVersion1ListenerReports = 202,
    TxVersion1ListenerDones = 203,
    TxVersion2ListenerReports = 204,
};
using Result = IGMP::Counters<CounterId>;

struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct GetCumulativeSnapshot : RPC::CommandType<Result, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

}  // namespace ProtocolInfo

namespace SessionInfo {

// Not the numbering of the protocol's counters; the version 1 done counter is 202 and the
// report counter 201.
enum class CounterId : int {
    Rx = 100,
    RxListenerQueries = 101,
    RxVersion1ListenerReports = 102,
    Tx = 200,
    TxVersion1ListenerReports = 201,
    TxVersion1ListenerDones = 202,
    TxVersion2ListenerReports = 203,
};
using Result = IGMP::Counters<CounterId>;

struct CreateSessionInfo : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct GetCumulativeSnapshot : RPC::CommandType<Result, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

}  // namespace SessionInfo

}  // namespace MLD
}  // namespace Communication
}  // namespace Quorvane
