// The sampled counters of an out-of-sequence analyser, owned by the analyser; the samples are owned by the history.

%{
#include "trigger/OutOfSequenceResultHistory.h"
%}

%zeph_history_typemaps(API::OutOfSequenceResultData)

namespace API {

%feature("docstring") OutOfSequenceResultHistory "The counters of an out-of-sequence analyser sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") OutOfSequenceResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") OutOfSequenceResultHistory::SamplingIntervalDurationGet "The server's sampling interval in nanoseconds; asked once, then kept.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultHistory::SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") OutOfSequenceResultHistory::SamplingBufferLengthGet "The number of samples that the server keeps; asked once, then kept.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultHistory::SamplingBufferLengthSet "Sets the number of samples that the server keeps.\n\n:param length: samples\n:type length: int"
%feature("docstring") OutOfSequenceResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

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
