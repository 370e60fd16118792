#pragma once
// A basic latency analyser of an endpoint agent: the latency and jitter of the UDP frames that
// the agent's device receives from one source address and port on one destination port, while
// it listens. Made by the agent (RxLatencyBasicAdd), which owns it; every request goes over the
// connection of the agent's coordination server. Its results and tag operations are those of a
// port's basic analyser (trigger/BasicAnalyser.h).
//
// The filter is three fields and a listening duration (coordination/EndpointFilter.h): asked
// from the server while unknown, kept once known; ports and durations below 1 raise
// Quorvane::Communication::InvalidConfig. Setting them clears nothing. FilterSet does nothing and
// FilterGet composes the text from the fields. A new analyser sends nothing but its create
// command.

#include "coordination/AgentChildLists.h"
#include "coordination/EndpointFilter.h"
#include "latency/Latency.h"
#include "trigger/BasicAnalyser.h"
#include "trigger/TaggedRxCommands.h"

namespace API {

class Ambrovant;
class LatencyBasicMobile;

namespace Detail {
using AgentLatencyBasic =
    AnalyserTraits<LatencyBasicArea, LatencyBasicMobile, Ambrovant,
                   EndpointFiltered<LatencyBasicMobile, Quorvane::Communication::Latency::Basic::FilterCommands,
                                    TaggedRxCommands<LatencyBasicMobile,
                                                     Quorvane::Communication::Latency::Basic::TagCommands, Latency>>>;
}  // namespace Detail

class LatencyBasicMobile : public BasicAnalyser<Detail::AgentLatencyBasic> {
public:
    static constexpr AgentChildKind AgentKind = AgentChildKind::LatencyBasic;

    // Object name "LatencyBasicMobile", below `agent`, on its connection.
    explicit LatencyBasicMobile(Ambrovant& agent);
    ~LatencyBasicMobile() override;
};

}  // namespace API
