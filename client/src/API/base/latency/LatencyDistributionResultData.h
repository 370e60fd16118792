#pragma once
// One sample of a latency distribution analyser's history: the analyser's counters and its
// frames per bucket, cumulative or over one sampling interval. Made and owned by the history
// (see results/FrameLevelResults.h); a sample of a time stamp that the history already holds
// replaces that sample's counters and buckets in place.
//
// Every counter the sample lacks is unavailable: the invalid frames, the frames below and above
// the range, and the interval duration (no value of the history stands in for it).

#include <vector>

#include "latency/LatencyReadings.h"
#include "Quorvane/Communication/Latency.h"
#include "results/FrameLevelResults.h"

namespace API {

class LatencyDistributionResultHistory;

class LatencyDistributionResultData
    : public FrameLevelSample<LatencyDistributionResultData, LatencyDistributionResultHistory,
                              Quorvane::Communication::Latency::Tracker::Counters,
                              Detail::LatencyDistributionReadings<LatencyDistributionResultData,
                                                                  Detail::AbsentCount::Unavailable>> {
public:
    static constexpr SampleInterval IntervalSource = SampleInterval::None;

    // Object name "LatencyDistributionResult", below `history` but out of its child list.
    LatencyDistributionResultData(LatencyDistributionResultHistory& history,
                                  const Quorvane::Communication::Latency::Tracker::Counters& counters,
                                  std::vector<long long> buckets, ResultDataType type);

    // Registers "Snapshot.Type", the latency attributes and the frames above and below the range;
    // the counters come with the sample's Initialize.
    void RegisterAttributes() override;

    // Replaces the counters and the buckets by `counters` and `buckets`, as they came; the type
    // stays.
    void update(const Quorvane::Communication::Latency::Tracker::Counters& counters,
                const std::vector<long long>& buckets);
    const std::vector<long long>& BucketsGet() const noexcept { return buckets_; }

private:
    std::vector<long long> buckets_;
};

}  // namespace API
