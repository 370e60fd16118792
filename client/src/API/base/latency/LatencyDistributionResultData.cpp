#include "latency/LatencyDistributionResultData.h"

#include <utility>

#include "latency/LatencyDistributionResultHistory.h"

namespace API {

LatencyDistributionResultData::LatencyDistributionResultData(
    LatencyDistributionResultHistory& history, const Quorvane::Communication::Latency::Tracker::Counters& counters,
    std::vector<long long> buckets, ResultDataType type)
    : FrameLevelSample(history, counters, type, SamplingInterval(), "LatencyDistributionResult"),
      buckets_(std::move(buckets)) {}

void LatencyDistributionResultData::RegisterAttributes() {
    FrameLevelSample::RegisterAttributes();
    RegisterDistributionAttributes(*this, false);
}

void LatencyDistributionResultData::UpdateCounters(const LatencyDistributionResultData& other) {
    FrameLevelSample::UpdateCounters(other);
    buckets_ = other.buckets_;
}

}  // namespace API
