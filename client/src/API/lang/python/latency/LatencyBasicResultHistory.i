// The sampled counters of a basic latency analyser, owned by the analyser; the samples are owned by the history.

%{
#include "latency/LatencyBasicResultHistory.h"
%}

%zeph_history_typemaps(API::LatencyBasicResultData)

namespace API {

class LatencyBasicResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    std::vector<API::LatencyBasicResultData*> CumulativeGet() const;
    LatencyBasicResultData* CumulativeGetByIndex(std::size_t index) const;
    std::size_t CumulativeLengthGet() const;
    int64_t SamplingIntervalDurationGet() const;
    int64_t SamplingBufferLengthGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    void SamplingBufferLengthSet(int64_t length);
    std::vector<API::LatencyBasicResultData*> IntervalGet() const;
    LatencyBasicResultData* IntervalGetByIndex(std::size_t index) const;
    std::size_t IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
    LatencyBasicResultData* CumulativeGetByTime(long long timestamp) const;
    LatencyBasicResultData* IntervalGetByTime(long long timestamp) const;
    LatencyBasicResultData* CumulativeLatestGet() const;
    LatencyBasicResultData* IntervalLatestGet() const;
};

%clear long long timestamp;

}  // namespace API
