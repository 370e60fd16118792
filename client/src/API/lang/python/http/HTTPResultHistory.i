// The sampled HTTP counters of one HTTP session, owned by the HTTP session information; the samples are owned by
// the history.

%{
#include "http/HTTPResultHistory.h"
%}

// The time stamp of a look-up by time is reported as the C++ declaration names it.
%zeph_std_int64(timestamp)

%zeph_sample_tuple(API::HTTPResultData)

namespace API {

%feature("docstring") HTTPResultHistory "The HTTP counters of one HTTP session sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") HTTPResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") HTTPResultHistory::SamplingIntervalDurationGet "The server's sampling interval in nanoseconds; asked once.\n\n:rtype: int"
%feature("docstring") HTTPResultHistory::SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPResultHistory::SamplingBufferLengthGet "The number of samples that the server keeps; asked once.\n\n:rtype: int"
%feature("docstring") HTTPResultHistory::SamplingBufferLengthSet "Sets the number of samples that the server keeps.\n\n:param length: samples\n:type length: int"
%feature("docstring") HTTPResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of HTTPResultData"
%feature("docstring") HTTPResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of HTTPResultData"
%feature("docstring") HTTPResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: HTTPResultData"
%feature("docstring") HTTPResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: HTTPResultData"
%feature("docstring") HTTPResultHistory::CumulativeGetByTime "The first cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: HTTPResultData"
%feature("docstring") HTTPResultHistory::IntervalGetByTime "The first interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: HTTPResultData"
%feature("docstring") HTTPResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: HTTPResultData"
%feature("docstring") HTTPResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: HTTPResultData"
%feature("docstring") HTTPResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") HTTPResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") HTTPResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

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
