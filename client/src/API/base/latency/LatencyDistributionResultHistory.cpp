#include "latency/LatencyDistributionResultHistory.h"

#include "Quorvane/RPC/RecursiveAttribute.h"

namespace API {

namespace {

std::vector<LatencyDistributionResultData*> WithoutNewest(std::vector<LatencyDistributionResultData*> samples) {
    if (!samples.empty()) samples.pop_back();
    return samples;
}

}  // namespace

std::vector<LatencyDistributionResultData*> LatencyDistributionResultHistory::CumulativeCompletedGet() const {
    return WithoutNewest(CumulativeGet());
}

std::vector<LatencyDistributionResultData*> LatencyDistributionResultHistory::IntervalCompletedGet() const {
    return WithoutNewest(IntervalGet());
}

// A map without its bucket list is an index past the lists: the error of the indexed access that
// would read it, raised before any sample is made.
void LatencyDistributionResultHistory::CheckRecord(const Record& record) {
    if (record.cumulativeBuckets.size() < record.cumulative.size() ||
        record.intervalBuckets.size() < record.interval.size())
        Quorvane::RPC::ThrowOutOfRange();
}

LatencyDistributionResultData* LatencyDistributionResultHistory::MakeSample(LatencyDistributionResultHistory& history,
                                                                            const Record& record, ResultDataType type,
                                                                            std::size_t index,
                                                                            const SamplingInterval&) {
    const bool interval = type == ResultDataType::Interval;
    const auto& maps = interval ? record.interval : record.cumulative;
    const auto& buckets = interval ? record.intervalBuckets : record.cumulativeBuckets;
    return new LatencyDistributionResultData(history, maps.at(index), buckets.at(index), type);
}

}  // namespace API
