// The sampled TCP counters of one TCP session, owned by the TCP session information; the samples are owned by
// the history.

%{
#include "tcp/TCPResultHistory.h"
%}

// The time stamp of a look-up by time is reported as the C++ declaration names it.
%zeph_std_int64(timestamp)

%zeph_sample_tuple(API::TCPResultData)

namespace API {

class TCPResultHistory : public AbstractRefreshableResult {
public:
    std::vector<API::TCPResultData*> CumulativeGet() const;
    TCPResultData* CumulativeGetByIndex(std::size_t index) const;
    std::size_t CumulativeLengthGet() const;
    std::vector<API::TCPResultData*> IntervalGet() const;
    TCPResultData* IntervalGetByIndex(std::size_t index) const;
    std::size_t IntervalLengthGet() const;
    TCPResultData* CumulativeGetByTime(long long timestamp) const;
    TCPResultData* IntervalGetByTime(long long timestamp) const;
    TCPResultData* CumulativeLatestGet() const;
    TCPResultData* IntervalLatestGet() const;
    int64_t SamplingIntervalDurationGet() const;
    int64_t SamplingBufferLengthGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    void SamplingBufferLengthSet(int64_t length);
    int64_t RefreshTimestampGet() const;
    void Clear();
};

%clear long long timestamp;

}  // namespace API
