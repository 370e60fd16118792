#pragma once
// Commands of the IGMP object of an IPv4 layer: its member sessions (one multicast group each),
// their joins, leaves and filtered listens, the timed forms of these (schedules), and the
// counters of the object and of each session. Create takes the IPv4 object's id; every other
// command takes the id of the object it acts on first.

#include <map>
#include <string>
#include <vector>

#include "Quorvane/IPv4Address.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace IGMP {

enum class Version : unsigned char { V1 = 1, V2 = 2, V3 = 3 };
enum class FilterMode : unsigned char { Exclude = 0, Include = 1 };

struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};
// (IGMP object, version, group): the new session's id.
struct CreateSession : RPC::CommandType<RPC::RemoteId, RPC::RemoteId, Version, IPv4Address> {};
struct DestroySession : RPC::CommandType<void, RPC::RemoteId> {};

// Versions 1 and 2.
struct Join : RPC::CommandType<void, RPC::RemoteId> {};
struct Leave : RPC::CommandType<void, RPC::RemoteId> {};
// Version 3: (session, filter mode, sources).
struct IPMulticastListen : RPC::CommandType<void, RPC::RemoteId, FilterMode, std::vector<IPv4Address>> {};

// Each takes the session's id and gives the new schedule's id.
struct CreateJoinSchedule : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct CreateLeaveSchedule : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct CreateIPMulticastListenSchedule : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};

namespace Schedule {
struct SetFilterMode : RPC::CommandType<void, RPC::RemoteId, FilterMode> {};
struct SetSourceList : RPC::CommandType<void, RPC::RemoteId, std::vector<IPv4Address>> {};
}  // namespace Schedule

// A reading of counters: the server's time (ns since the epoch) and the counters it reported,
// by id. The ids step by one: received from 100, sent from 200.
template <class Id> struct Counters {
    static constexpr auto fields() { return std::make_tuple(&Counters::timestamp, &Counters::counters); }

    long long timestamp = 0;
    std::map<Id, long long> counters;
};

namespace ProtocolInfo {

enum class CounterId : int {
    Rx = 100,
    RxQueries = 101,
    RxReports = 102,
    RxVersion1Queries = 103,
    RxVersion1Reports = 104,
    RxVersion2Queries = 105,
    RxVersion2Reports = 106,
    RxVersion2Leaves = 107,
    RxVersion3Queries = 108,
    RxVersion3Reports = 109,
    Tx = 200,
    TxReports = 201,
    TxVersion1Reports = 202,
    TxVersion2Reports = 203,
    TxVersion2Leaves = 204,
    TxVersion3Reports = 205,
};
using Result = Counters<CounterId>;

// Create takes the IGMP object's id; the others the counters object's id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct GetCumulativeSnapshot : RPC::CommandType<Result, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

}  // namespace ProtocolInfo

namespace SessionInfo {

// Not the numbering of the protocol's counters: the same number names another counter here.
enum class CounterId : int {
    Rx = 100,
    RxQueries = 101,
    RxVersion1Reports = 102,
    RxVersion2Reports = 103,
    Tx = 200,
    TxVersion1Reports = 201,
    TxVersion2Reports = 202,
    TxVersion2Leaves = 203,
    TxVersion3Reports = 204,
};
using Result = Counters<CounterId>;

// CreateMemberInfo takes the session's id; the others the counters object's id.
struct CreateMemberInfo : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct GetCumulativeSnapshot : RPC::CommandType<Result, RPC::RemoteId> {};
struct Destroy : RPC::CommandType<void, RPC::RemoteId> {};

}  // namespace SessionInfo

}  // namespace IGMP
}  // namespace Communication
}  // namespace Quorvane
