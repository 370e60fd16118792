// The sampled counters of a basic latency analyser, owned by the analyser; the samples are owned by the history.

%{
#include "latency/LatencyBasicResultHistory.h"
%}

%zeph_history_typemaps(API::LatencyBasicResultData)

namespace API {

%feature("docstring") LatencyBasicResultHistory "The sampled counters of a latency analyser: cumulative and interval samples, oldest first, merged by time stamp."
%feature("docstring") LatencyBasicResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") LatencyBasicResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultHistory::SamplingIntervalDurationGet "The server's sampling interval in nanoseconds; asked once, then kept.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultHistory::SamplingBufferLengthGet "The number of samples that the server keeps; asked once, then kept.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultHistory::SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") LatencyBasicResultHistory::SamplingBufferLengthSet "Sets the number of samples that the server keeps; the samples stay.\n\n:param length: samples\n:type length: int"
%feature("docstring") LatencyBasicResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: LatencyBasicResultData"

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
