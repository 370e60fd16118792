// The sampled counters of an out-of-sequence analyser, owned by the analyser; the samples are owned by the history.

%{
#include "trigger/OutOfSequenceResultHistory.h"
%}

%zeph_history_typemaps(API::OutOfSequenceResultData)

namespace API {

class OutOfSequenceResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    std::vector<API::OutOfSequenceResultData*> CumulativeGet() const;
    std::vector<API::OutOfSequenceResultData*> IntervalGet() const;
    OutOfSequenceResultData* CumulativeGetByIndex(std::size_t index) const;
    OutOfSequenceResultData* IntervalGetByIndex(std::size_t index) const;
    OutOfSequenceResultData* CumulativeGetByTime(long long timestamp) const;
    OutOfSequenceResultData* IntervalGetByTime(long long timestamp) const;
    OutOfSequenceResultData* CumulativeLatestGet() const;
    OutOfSequenceResultData* IntervalLatestGet() const;
    size_t CumulativeLengthGet() const;
    size_t IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
};

%clear long long timestamp;

}  // namespace API
