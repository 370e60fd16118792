#pragma once
// Commands of the ICMP (IPv4) and ICMPv6 echo sessions of a port. CreateSession takes the port's
// remote id and the session's 16-bit echo identifier (as a 32-bit integer, unchecked) and gives
// the session's id, which every other command takes first. Sizes, hop counts and classes travel
// as 32-bit integers, the loop interval (nanoseconds) and the loop count as 64-bit integers, the
// destination as the address text.
//
// The counters of a session come as one reading: the server's time stamp (nanoseconds since the
// epoch) and the four echo counters. GetStats is the older command that gives the counters alone.

#include <string>
#include <tuple>

#include "Quorvane/Communication/Readings.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace ICMP {

// The echo counters of a session, in wire order.
struct EchoCounters {
    static constexpr auto fields() {
        return std::make_tuple(&EchoCounters::echoRequestsReceived, &EchoCounters::echoRepliesReceived,
                               &EchoCounters::echoRequestsSent, &EchoCounters::echoRepliesSent);
    }

    long long echoRequestsReceived = 0;
    long long echoRepliesReceived = 0;
    long long echoRequestsSent = 0;
    long long echoRepliesSent = 0;
};

}  // namespace ICMP

namespace ICMPv4 {

using Snapshot = ICMP::EchoCounters;
using ICMPv4Result = Reading<Snapshot>;

struct CreateSession : RPC::CommandType<RPC::RemoteId, RPC::RemoteId, int> {};
struct DestroySession : RPC::CommandType<void, RPC::RemoteId> {};
struct SetDestinationIP : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetDataSize : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetEchoLoopInterval : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct SetEchoLoopCount : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct SetTTL : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetTypeOfService : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SendEchoRequest : RPC::CommandType<void, RPC::RemoteId> {};
struct StartEchoLoop : RPC::CommandType<void, RPC::RemoteId> {};
struct StopEchoLoop : RPC::CommandType<void, RPC::RemoteId> {};
struct ClearStats : RPC::CommandType<void, RPC::RemoteId> {};
struct GetStats : RPC::CommandType<Snapshot, RPC::RemoteId> {};

namespace SessionInfo {
struct GetCumulativeSnapshot : RPC::CommandType<ICMPv4Result, RPC::RemoteId> {};
}  // namespace SessionInfo

}  // namespace ICMPv4

namespace ICMPv6 {

using Snapshot = ICMP::EchoCounters;
using ICMPv6Result = Reading<Snapshot>;

struct CreateSession : RPC::CommandType<RPC::RemoteId, RPC::RemoteId, int> {};
struct DestroySession : RPC::CommandType<void, RPC::RemoteId> {};
struct SetDestinationIP : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetDataSize : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetEchoLoopInterval : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct SetEchoLoopCount : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct SetHopLimit : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetTrafficClass : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SendEchoRequest : RPC::CommandType<void, RPC::RemoteId> {};
struct StartEchoLoop : RPC::CommandType<void, RPC::RemoteId> {};
struct StopEchoLoop : RPC::CommandType<void, RPC::RemoteId> {};
struct ClearStats : RPC::CommandType<void, RPC::RemoteId> {};
struct GetStats : RPC::CommandType<Snapshot, RPC::RemoteId> {};

namespace SessionInfo {
struct GetCumulativeSnapshot : RPC::CommandType<ICMPv6Result, RPC::RemoteId> {};
}  // namespace SessionInfo

}  // namespace ICMPv6
}  // namespace Communication
}  // namespace Quorvane
