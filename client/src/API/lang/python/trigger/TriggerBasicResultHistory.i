// The sampled counters of a basic trigger, owned by the trigger; the samples are owned by the history.

%{
#include "trigger/TriggerBasicResultHistory.h"
%}

%zeph_history_typemaps(API::TriggerBasicResultData)

namespace API {

class TriggerBasicResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    std::vector<API::TriggerBasicResultData*> CumulativeGet() const;
    std::vector<API::TriggerBasicResultData*> IntervalGet() const;
    TriggerBasicResultData* CumulativeGetByIndex(size_t index) const;
    TriggerBasicResultData* IntervalGetByIndex(size_t index) const;
    TriggerBasicResultData* CumulativeGetByTime(long long timestamp) const;
    TriggerBasicResultData* IntervalGetByTime(long long timestamp) const;
    TriggerBasicResultData* CumulativeLatestGet() const;
    TriggerBasicResultData* IntervalLatestGet() const;
    size_t CumulativeLengthGet() const;
    size_t IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
};

%clear long long timestamp;

}  // namespace API
