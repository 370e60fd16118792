#include "latency/LatencyDistribution.h"

#include "frame/FrameTagFormat.h"
#include "frame/FrameTagMetrics.h"
#include "frame/FrameTagTx.h"
#include "port/ZephrodynePort.h"

namespace API {

LatencyDistribution::LatencyDistribution(ZephrodynePort& port) : DistributionAnalyser(port, "LatencyDistribution") {}

LatencyDistribution::~LatencyDistribution() = default;

void LatencyDistribution::FrameTagSet(FrameTagTx& tag) {
    SetTagFormat(tag.FormatGet()->GetPacketTagFormat());
    SetTagMetrics(tag.MetricsGet()->GetPacketTagMetrics());
    SetTagPosition(tag.PositionGet());
}

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

LatencyDistribution* ZephrodynePort::RxLatencyDistributionAdd() { return ChildAdd<LatencyDistribution>(); }

std::vector<LatencyDistribution*> ZephrodynePort::RxLatencyDistributionGet() const {
    return ChildGet<LatencyDistribution>();
}

void ZephrodynePort::RxLatencyDistributionRemove(LatencyDistribution& analyser) { ChildRemove(analyser); }

}  // namespace API
