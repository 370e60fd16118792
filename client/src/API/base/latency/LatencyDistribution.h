#pragma once
// A latency distribution analyser on a traffic port: counts the frames the port receives that
// match its filter, reports their latency like a basic analyser, and has the server sort each
// latency into the buckets of a range (LatencyDistributionRange, minimum counted in, maximum
// counted out). Made by the port (RxLatencyDistributionAdd), which owns it; the analyser owns its
// result objects. Range, buckets and results: DistributionAnalyser.h.
//
// Setting a filter clears nothing. A new analyser has the empty filter, set on the server while
// the port adds it.

#include "latency/DistributionAnalyser.h"
#include "latency/Latency.h"
#include "port/PortChildLists.h"
#include "trigger/PortFilter.h"
#include "trigger/TaggedRxCommands.h"

namespace API {

class FrameTagTx;
class LatencyDistribution;
class ZephrodynePort;

namespace Detail {
using PortLatencyDistribution = AnalyserTraits<
    LatencyDistributionArea, LatencyDistribution, ZephrodynePort,
    PortFiltered<
        LatencyDistribution, Quorvane::Communication::Latency::Tracker::SetFilter, PortFilterRule::Described,
        TaggedRxCommands<LatencyDistribution, Quorvane::Communication::Latency::Tracker::TagCommands, Latency>>>;
}  // namespace Detail

class LatencyDistribution : public DistributionAnalyser<Detail::PortLatencyDistribution> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::LatencyDistribution;

    // Object name "LatencyDistribution", below `port`, on the port's connection.
    explicit LatencyDistribution(ZephrodynePort& port);
    ~LatencyDistribution() override;

    // Applies the format, the metrics and the position of a transmit tag (three requests, in
    // this order), whatever the tag's type; what was set before a failure stays set. It goes
    // past the receive tag view: it makes none, and a view made before (FrameTagGet) keeps the
    // format and metrics objects it holds, with the values they read. TaggedRx::FrameTagSet,
    // which checks the type and goes through the view, stays reachable through a TaggedRx.
    virtual void FrameTagSet(FrameTagTx& tag);
};

}  // namespace API
