#include "latency/LatencyDistributionResultHistory.h"

#include "core/Exception.h"
#include "core/MakeString.h"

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

void LatencyDistributionResultHistory::CheckRecord(const Record& record) {
    const auto check = [](const char* kind, std::size_t maps, std::size_t buckets) {
        if (buckets < maps)
            throw TechnicalError(MakeString() << "Latency.Tracker.GetHistoryCounters: " << maps << " " << kind
                                              << " samples but " << buckets << " bucket lists");
    };
    check("interval", record.interval.size(), record.intervalBuckets.size());
    check("cumulative", record.cumulative.size(), record.cumulativeBuckets.size());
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
