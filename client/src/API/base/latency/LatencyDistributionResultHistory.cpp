/*
 * Pairs each counter map of a history reply with the bucket list of the same kind and index. The
 * check of a map comes first, then a new sample is made or a held one updated from that pair. The
 * completed lists are derived from the full lists on each call.
 */
#include "latency/LatencyDistributionResultHistory.h"

#include "Quorvane/RPC/RecursiveAttribute.h"

namespace API {

namespace {

// Works on its own copy of the pointer list, so the history keeps its newest sample. That sample
// must be last: three samples give the first two, while one or none gives an empty list.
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
void LatencyDistributionResultHistory::CheckRecord(const Record& record, ResultDataType type, std::size_t index) {
    const auto& buckets = type == ResultDataType::Interval ? record.intervalBuckets : record.cumulativeBuckets;
    // With two bucket lists, indexes 0 and 1 pass and index 2 raises.
    if (index >= buckets.size()) Quorvane::RPC::ThrowOutOfRange();
}

namespace {

const std::vector<long long>& BucketsOf(const LatencyDistributionResultHistory::Record& record, ResultDataType type,
                                        std::size_t index) {
    // Returns a reference into `record`, valid only while the record lives; any type but Interval
    // selects the cumulative lists.
    return (type == ResultDataType::Interval ? record.intervalBuckets : record.cumulativeBuckets).at(index);
}

}  // namespace

LatencyDistributionResultData* LatencyDistributionResultHistory::MakeSample(
    LatencyDistributionResultHistory& history, const Record& record, ResultDataType type, std::size_t index,
    Quorvane::Communication::Latency::Tracker::Counters counters) {
    // The bucket list is copied into the sample, which can therefore outlive the record.
    return new LatencyDistributionResultData(history, counters, BucketsOf(record, type, index), type);
}

void LatencyDistributionResultHistory::UpdateSample(LatencyDistributionResultData& held, const Record& record,
                                                    ResultDataType type, std::size_t index,
                                                    Quorvane::Communication::Latency::Tracker::Counters counters) {
    // Keeps the held object, so pointers to it stay valid.
    held.update(counters, BucketsOf(record, type, index));
}

}  // namespace API
