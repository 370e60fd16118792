#pragma once
// The receive filter of the analysers that an endpoint agent runs (basic triggers, basic latency
// and latency distributions): a source address, a UDP source port, a UDP destination port and
// how long the agent listens. Every area names the commands alike ("Trigger.SetFilterSourceAddress",
// "Latency.Basic.GetDuration", ...); `FilterCommands` of each area collects them for the client's
// one filter mechanism (coordination/EndpointFilter.h).
//
// Ports and durations travel as ranged values of at least 1; the replies are plain integers, which
// the client checks itself.

#include <string>

#include "Quorvane/Communication/RangedValue.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

#define QUORVANE_ENDPOINT_FILTER_COMMANDS                                                                           \
    struct SetFilterSourceAddress : RPC::CommandType<void, RPC::RemoteId, std::string> {};                          \
    struct GetFilterSourceAddress : RPC::CommandType<std::string, RPC::RemoteId> {};                                \
    struct SetFilterSourceUdpPort : RPC::CommandType<void, RPC::RemoteId, EndpointFilterPort> {};                   \
    struct GetFilterSourceUdpPort : RPC::CommandType<int, RPC::RemoteId> {};                                        \
    struct SetFilterDestinationUdpPort : RPC::CommandType<void, RPC::RemoteId, EndpointFilterPort> {};              \
    struct GetFilterDestinationUdpPort : RPC::CommandType<int, RPC::RemoteId> {};                                   \
    struct SetDuration : RPC::CommandType<void, RPC::RemoteId, EndpointFilterDuration> {};                          \
    struct GetDuration : RPC::CommandType<long long, RPC::RemoteId> {};                                             \
    struct FilterCommands {                                                                                         \
        using SetSourceAddress = SetFilterSourceAddress;                                                            \
        using GetSourceAddress = GetFilterSourceAddress;                                                            \
        using SetSourcePort = SetFilterSourceUdpPort;                                                               \
        using GetSourcePort = GetFilterSourceUdpPort;                                                               \
        using SetDestinationPort = SetFilterDestinationUdpPort;                                                     \
        using GetDestinationPort = GetFilterDestinationUdpPort;                                                     \
        using SetListenDuration = SetDuration;                                                                      \
        using GetListenDuration = GetDuration;                                                                      \
    };

namespace Quorvane {
namespace Communication {

using EndpointFilterPort = RangedValue<int, 1, 2147483647>;
using EndpointFilterDuration = RangedValue<long long, 1, 9223372036854775807LL>;

namespace Trigger {
QUORVANE_ENDPOINT_FILTER_COMMANDS
}  // namespace Trigger

namespace Latency {
namespace Basic {
QUORVANE_ENDPOINT_FILTER_COMMANDS
}  // namespace Basic
namespace Tracker {
QUORVANE_ENDPOINT_FILTER_COMMANDS
}  // namespace Tracker
}  // namespace Latency

}  // namespace Communication
}  // namespace Quorvane

#undef QUORVANE_ENDPOINT_FILTER_COMMANDS
