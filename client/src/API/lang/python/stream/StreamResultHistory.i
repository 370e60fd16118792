// The sampled counters of a transmit stream, owned by the stream; the samples are owned by the history.

%{
#include "stream/StreamResultHistory.h"
%}

%zeph_history_typemaps(API::StreamResultData)

namespace API {

class StreamResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    std::vector<API::StreamResultData*> CumulativeGet() const;
    std::vector<API::StreamResultData*> IntervalGet() const;
    StreamResultData* CumulativeGetByIndex(size_t index) const;
    StreamResultData* IntervalGetByIndex(size_t index) const;
    StreamResultData* CumulativeGetByTime(long long timestamp) const;
    StreamResultData* IntervalGetByTime(long long timestamp) const;
    StreamResultData* CumulativeLatestGet() const;
    StreamResultData* IntervalLatestGet() const;
    size_t CumulativeLengthGet() const;
    size_t IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
};

%clear long long timestamp;

}  // namespace API
