// The sampled counters and buckets of a latency distribution analyser, owned by the analyser; the samples are owned by the history.

%{
#include "latency/LatencyDistributionResultHistory.h"
%}

%zeph_history_typemaps(API::LatencyDistributionResultData)

namespace API {

%feature("docstring") LatencyDistributionResultHistory "The sampled counters of a latency analyser: cumulative and interval samples, oldest first, merged by time stamp."
%feature("docstring") LatencyDistributionResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") LatencyDistributionResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::SamplingIntervalDurationGet "The server's sampling interval in nanoseconds; asked once, then kept.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultHistory::SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") LatencyDistributionResultHistory::SamplingBufferLengthGet "The number of samples that the server keeps; asked once, then kept.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultHistory::SamplingBufferLengthSet "Sets the number of samples that the server keeps; the samples stay.\n\n:param length: samples\n:type length: int"
%feature("docstring") LatencyDistributionResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds.\n\n:rtype: int"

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
