#pragma once
// Commands of the DHCPv4 client that a traffic server runs for the IPv4 layer of a port. Create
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
namespace DHCPv4 {

enum class RetransmissionPolicy : int { Unknown = 100, RfcSuggested = 110, FixedTiming = 120 };

struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
// Runs the whole exchange on the server; a failed exchange answers DHCPFailed.
struct Perform : RPC::CommandType<void, RPC::RemoteId> {};
struct Release : RPC::CommandType<void, RPC::RemoteId> {};

// The client's settings, one row each: (name, type of the value). Every row gives the commands
// Get<name> (id) and Set<name> (id, value).
#define QUORVANE_DHCPV4_SETTINGS(X)                 \
    X(InitialDiscoverTimeout, long long)            \
    X(MaximumDiscoverRetries, int)                  \
    X(InitialRequestTimeout, long long)             \
    X(MaximumRequestRetries, int)                   \
    X(ReleaseEnabled, bool)                         \
    X(BroadcastFlag, bool)                          \
    X(RetransmissionPolicy, RetransmissionPolicy)

#define QUORVANE_DHCPV4_SETTING_COMMANDS(name, T)                    \
    struct Get##name : RPC::CommandType<T, RPC::RemoteId> {};        \
    struct Set##name : RPC::CommandType<void, RPC::RemoteId, T> {};
QUORVANE_DHCPV4_SETTINGS(QUORVANE_DHCPV4_SETTING_COMMANDS)
#undef QUORVANE_DHCPV4_SETTING_COMMANDS

namespace SessionInfo {

// The counters of a session by name, with the server's time of the reading.
using CurrentStats = std::tuple<long long, std::map<std::string, long long>>;

// Takes the DHCPv4 client's id; gives the session information's id, which the others take.
struct CreateSessionInfo : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct GetCurrentStats : RPC::CommandType<CurrentStats, RPC::RemoteId> {};
struct GetSiAddr : RPC::CommandType<std::string, RPC::RemoteId> {};
struct GetGiAddr : RPC::CommandType<std::string, RPC::RemoteId> {};
struct GetDHCPServerAddr : RPC::CommandType<std::string, RPC::RemoteId> {};
// Option number to option text.
struct GetDHCPOptions : RPC::CommandType<std::map<long long, std::string>, RPC::RemoteId> {};
struct GetLeaseTime : RPC::CommandType<long long, RPC::RemoteId> {};
struct GetTransactionID : RPC::CommandType<int, RPC::RemoteId> {};

}  // namespace SessionInfo

}  // namespace DHCPv4
}  // namespace Communication
}  // namespace Quorvane
