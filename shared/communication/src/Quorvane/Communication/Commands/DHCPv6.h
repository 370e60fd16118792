#pragma once
// Commands of the DHCPv6 client that a traffic server runs for the IPv6 layer of a port. Create
// takes the port's remote id and gives the client's id, which every other command takes first.
// The session information has its own id (SessionInfo::CreateSessionInfo). No command removes
// either object. Flags travel as 32-bit integers 0 or 1, times as 64-bit nanosecond counts.

#include <map>
#include <string>
#include <tuple>

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace DHCPv6 {

enum class RetransmissionPolicy : int { Unknown = 100, RfcSuggested = 110, FixedTiming = 120 };

struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
// Runs the whole exchange on the server; a failed exchange answers DHCPFailed.
struct Perform : RPC::CommandType<void, RPC::RemoteId> {};
struct Release : RPC::CommandType<void, RPC::RemoteId> {};
struct GetReleaseEnabled : RPC::CommandType<bool, RPC::RemoteId> {};
struct SetReleaseEnabled : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct GetRetransmissionPolicy : RPC::CommandType<RetransmissionPolicy, RPC::RemoteId> {};
struct SetRetransmissionPolicy : RPC::CommandType<void, RPC::RemoteId, RetransmissionPolicy> {};

// The retransmission timers: every message kind with every setting. A row is (message kind,
// setting, type of the value): times in nanoseconds as long long, retry limits as int. Every row
// gives the commands Get<kind><setting> (id) and Set<kind><setting> (id, value).
#define QUORVANE_DHCPV6_TIMER_SETTINGS(X, kind) \
    X(kind, InitialTimeout, long long)          \
    X(kind, MaxTimeout, long long)              \
    X(kind, MaxRetries, int)                    \
    X(kind, MaxDuration, long long)
#define QUORVANE_DHCPV6_TIMERS(X)              \
    QUORVANE_DHCPV6_TIMER_SETTINGS(X, Solicit) \
    QUORVANE_DHCPV6_TIMER_SETTINGS(X, Request) \
    QUORVANE_DHCPV6_TIMER_SETTINGS(X, Confirm) \
    QUORVANE_DHCPV6_TIMER_SETTINGS(X, Renew)   \
    QUORVANE_DHCPV6_TIMER_SETTINGS(X, Inform)

#define QUORVANE_DHCPV6_TIMER_COMMANDS(kind, setting, T)                       \
    struct Get##kind##setting : RPC::CommandType<T, RPC::RemoteId> {};         \
    struct Set##kind##setting : RPC::CommandType<void, RPC::RemoteId, T> {};
QUORVANE_DHCPV6_TIMERS(QUORVANE_DHCPV6_TIMER_COMMANDS)
#undef QUORVANE_DHCPV6_TIMER_COMMANDS

namespace SessionInfo {

// The counters of a session by name, with the server's time of the reading.
using CurrentStats = std::tuple<long long, std::map<std::string, long long>>;

// Takes the DHCPv6 client's id; gives the session information's id, which GetCurrentStats takes.
struct CreateSessionInfo : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct GetCurrentStats : RPC::CommandType<CurrentStats, RPC::RemoteId> {};

}  // namespace SessionInfo

}  // namespace DHCPv6
}  // namespace Communication
}  // namespace Quorvane
