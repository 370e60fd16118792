#include "latency/LatencyDistributionResultData.h"

#include <utility>

#include "latency/LatencyDistributionResultHistory.h"

namespace API {

LatencyDistributionResultData::LatencyDistributionResultData(
    LatencyDistributionResultHistory& history, const Quorvane::Communication::Latency::Tracker::Counters& counters,
    std::vector<long long> buckets, ResultDataType type)
    : FrameLevelSample(history, counters, type, SamplingInterval(), "LatencyDistributionResult"),
      buckets_(std::move(buckets)) {}

LatencyDistributionResultData::~LatencyDistributionResultData() = default;

void LatencyDistributionResultData::RegisterAttributes() {
    FrameLevelSample::RegisterAttributes();
    RegisterAttribute("Snapshot.Type", &LatencyDistributionResultData::TypeGet);
    RegisterDistributionAttributes(*this, false);
}

void LatencyDistributionResultData::UpdateCounters(const LatencyDistributionResultData& other) {
    FrameLevelSample::UpdateCounters(other);
    buckets_ = other.buckets_;
}

}  // namespace API
