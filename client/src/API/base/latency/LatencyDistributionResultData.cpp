/*
 * Holds one history sample of a distribution analyser, keeping the bucket counts beside the
 * counters that the frame-level base stores.
 */
#include "latency/LatencyDistributionResultData.h"

#include <utility>

#include "latency/LatencyDistributionResultHistory.h"

namespace API {

// `buckets` is taken by value and moved, so the sample owns its counts independently of the reply.
LatencyDistributionResultData::LatencyDistributionResultData(
    LatencyDistributionResultHistory& history, const Quorvane::Communication::Latency::Tracker::Counters& counters,
    std::vector<long long> buckets, ResultDataType type)
    : FrameLevelSample(history, counters, type, "LatencyDistributionResult"),
      buckets_(std::move(buckets)) {}

void LatencyDistributionResultData::RegisterAttributes() {
    FrameLevelSample::RegisterAttributes();
    // False leaves out the range attributes, which the snapshot registers by passing true.
    RegisterDistributionAttributes(*this, false);
}

void LatencyDistributionResultData::update(const Quorvane::Communication::Latency::Tracker::Counters& counters,
                                           const std::vector<long long>& buckets) {
    FrameLevelSample::update(counters);
    // Overwrites the same vector, so a reference from BucketsGet then shows the new counts, while
    // iterators into it may become invalid.
    buckets_ = buckets;
}

}  // namespace API
