#include "latency/LatencyDistributionMobile.h"

#include "coordination/Ambrovant.h"

namespace API {

LatencyDistributionMobile::LatencyDistributionMobile(Ambrovant& agent)
    : DistributionAnalyser(agent, "LatencyDistributionMobile") {}

LatencyDistributionMobile::~LatencyDistributionMobile() = default;

LatencyDistributionMobile* Ambrovant::RxLatencyDistributionAdd() { return ChildAdd<LatencyDistributionMobile>(); }

std::vector<LatencyDistributionMobile*> Ambrovant::RxLatencyDistributionGet() {
    return ChildGet<LatencyDistributionMobile>();
}

void Ambrovant::RxLatencyDistributionRemove(LatencyDistributionMobile& analyser) { ChildRemove(analyser); }

}  // namespace API
