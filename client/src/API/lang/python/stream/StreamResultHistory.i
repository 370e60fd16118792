// The sampled counters of a transmit stream, owned by the stream; the samples are owned by the history.

%{
#include "stream/StreamResultHistory.h"
%}

%zeph_history_typemaps(API::StreamResultData)

namespace API {

%feature("docstring") StreamResultHistory "The counters of a transmit stream sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") StreamResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") StreamResultHistory::SamplingIntervalDurationGet "The server's sampling interval in nanoseconds; asked once, then kept.\n\n:rtype: int"
%feature("docstring") StreamResultHistory::SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") StreamResultHistory::SamplingBufferLengthGet "The number of samples that the server keeps; asked once, then kept.\n\n:rtype: int"
%feature("docstring") StreamResultHistory::SamplingBufferLengthSet "Sets the number of samples that the server keeps.\n\n:param length: samples\n:type length: int"
%feature("docstring") StreamResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of StreamResultData"
%feature("docstring") StreamResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of StreamResultData"
%feature("docstring") StreamResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: StreamResultData"
%feature("docstring") StreamResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: StreamResultData"
%feature("docstring") StreamResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: StreamResultData"
%feature("docstring") StreamResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: StreamResultData"
%feature("docstring") StreamResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: StreamResultData"
%feature("docstring") StreamResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: StreamResultData"
%feature("docstring") StreamResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") StreamResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") StreamResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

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
