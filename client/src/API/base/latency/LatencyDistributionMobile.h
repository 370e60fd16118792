#pragma once
// A latency distribution analyser of an endpoint agent: the latency of the UDP frames that the
// agent's device receives from one source address and port on one destination port, while it
// listens, with their number per bucket of a range. Made by the agent
// (RxLatencyDistributionAdd), which owns it; every request goes over the connection of the
// agent's coordination server. Range, buckets, results and tag operations are those of a port's
// distribution analyser (DistributionAnalyser.h), except that a transmit tag is applied only
// through TaggedRx::FrameTagSet, with its type check.
//
// The filter is three fields and a listening duration (coordination/EndpointFilter.h): asked
// from the server while unknown, kept once known; ports and durations below 1 raise
// Quorvane::Communication::InvalidConfig. FilterSet does nothing and FilterGet composes the text
// from the fields. A new analyser sends its create command and reads its range, nothing else.

#include "coordination/AgentChildLists.h"
#include "coordination/EndpointFilter.h"
#include "latency/DistributionAnalyser.h"
#include "latency/Latency.h"
#include "trigger/TaggedRxCommands.h"

namespace API {

class Ambrovant;
class LatencyDistributionMobile;

namespace Detail {
using AgentLatencyDistribution =
    AnalyserTraits<LatencyDistributionArea, LatencyDistributionMobile, Ambrovant,
                   EndpointFiltered<LatencyDistributionMobile, Quorvane::Communication::Latency::Tracker::FilterCommands,
                                    TaggedRxCommands<LatencyDistributionMobile,
                                                     Quorvane::Communication::Latency::Tracker::TagCommands, Latency>>>;
}  // namespace Detail

class LatencyDistributionMobile : public DistributionAnalyser<Detail::AgentLatencyDistribution> {
public:
    static constexpr AgentChildKind AgentKind = AgentChildKind::LatencyDistribution;

    // Object name "LatencyDistributionMobile", below `agent`, on its connection.
    explicit LatencyDistributionMobile(Ambrovant& agent);
    ~LatencyDistributionMobile() override;
};

}  // namespace API
