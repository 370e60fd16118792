// The sampled counters and buckets of a latency distribution analyser, owned by the analyser; the samples are owned by the history.

%{
#include "latency/LatencyDistributionResultHistory.h"
%}

%zeph_history_typemaps(API::LatencyDistributionResultData)

namespace API {

class LatencyDistributionResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    std::vector<API::LatencyDistributionResultData*> IntervalCompletedGet() const;
    std::vector<API::LatencyDistributionResultData*> CumulativeCompletedGet() const;
    std::vector<API::LatencyDistributionResultData*> CumulativeGet() const;
    LatencyDistributionResultData* CumulativeGetByIndex(std::size_t index) const;
    std::size_t CumulativeLengthGet() const;
    LatencyDistributionResultData* CumulativeGetByTime(long long timestamp) const;
    LatencyDistributionResultData* CumulativeLatestGet() const;
    std::vector<API::LatencyDistributionResultData*> IntervalGet() const;
    LatencyDistributionResultData* IntervalGetByIndex(std::size_t index) const;
    std::size_t IntervalLengthGet() const;
    LatencyDistributionResultData* IntervalGetByTime(long long timestamp) const;
    LatencyDistributionResultData* IntervalLatestGet() const;
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    int64_t RefreshTimestampGet() const;
};

%clear long long timestamp;

}  // namespace API
