/*
 * Builds the port's distribution analyser and copies a transmit tag's settings to its receive
 * side, one setter per part.
 */
#include "latency/LatencyDistribution.h"

#include "frame/FrameTagFormat.h"
#include "frame/FrameTagMetrics.h"
#include "frame/FrameTagTx.h"
#include "port/ZephrodynePort.h"

namespace API {

LatencyDistribution::LatencyDistribution(ZephrodynePort& port) : DistributionAnalyser(port, "LatencyDistribution") {}

LatencyDistribution::~LatencyDistribution() = default;

void LatencyDistribution::FrameTagSet(FrameTagTx& tag) {
    // The tag must have a format and a metrics object, as both results are dereferenced directly.
    SetTagFormat(tag.FormatGet()->GetPacketTagFormat());
    SetTagMetrics(tag.MetricsGet()->GetPacketTagMetrics());
    SetTagPosition(tag.PositionGet());
}

}  // namespace API
