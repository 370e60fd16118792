// The sampled HTTP counters of one HTTP session, owned by the HTTP session information; the samples are owned by
// the history.

%{
#include "http/HTTPResultHistory.h"
%}

// The time stamp of a look-up by time is reported as the C++ declaration names it.
%zeph_std_int64(timestamp)

%zeph_sample_tuple(API::HTTPResultData)

namespace API {

class HTTPResultHistory : public AbstractRefreshableResult {
public:
    std::vector<API::HTTPResultData*> CumulativeGet() const;
    HTTPResultData* CumulativeGetByIndex(std::size_t index) const;
    std::size_t CumulativeLengthGet() const;
    std::vector<API::HTTPResultData*> IntervalGet() const;
    HTTPResultData* IntervalGetByIndex(std::size_t index) const;
    std::size_t IntervalLengthGet() const;
    HTTPResultData* CumulativeGetByTime(long long timestamp) const;
    HTTPResultData* IntervalGetByTime(long long timestamp) const;
    HTTPResultData* CumulativeLatestGet() const;
    HTTPResultData* IntervalLatestGet() const;
    int64_t SamplingIntervalDurationGet() const;
    int64_t SamplingBufferLengthGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    void SamplingBufferLengthSet(int64_t length);
    int64_t RefreshTimestampGet() const;
    void Clear();
};

%clear long long timestamp;

}  // namespace API
