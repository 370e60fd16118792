#include "latency/LatencyDistribution.h"

#include "frame/FrameTagFormat.h"
#include "frame/FrameTagMetrics.h"
#include "frame/FrameTagRx.h"
#include "frame/FrameTagTx.h"
#include "port/ZephrodynePort.h"

namespace API {

LatencyDistribution::LatencyDistribution(ZephrodynePort& port) : DistributionAnalyser(port, "LatencyDistribution") {}

LatencyDistribution::~LatencyDistribution() = default;

void LatencyDistribution::FrameTagSet(FrameTagTx& tag) {
    SetTagFormat(tag.FormatGet()->GetPacketTagFormat());
    SetTagMetrics(tag.MetricsGet()->GetPacketTagMetrics());
    SetTagPosition(tag.PositionGet());
    // The tag view's format and metrics objects would show the old values: they go, as after
    // the view's own setters (metrics first).
    if (FrameTagRx* view = FrameTagFound()) {
        view->MetricsDestroy();
        view->FormatDestroy();
    }
}

}  // namespace API
