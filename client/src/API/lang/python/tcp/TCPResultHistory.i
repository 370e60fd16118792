// The sampled TCP counters of one TCP session, owned by the TCP session information; the samples are owned by
// the history.

%{
#include "tcp/TCPResultHistory.h"
%}

// The time stamp of a look-up by time is reported as the C++ declaration names it.
%zeph_std_int64(timestamp)

%zeph_sample_tuple(API::TCPResultData)

namespace API {

%feature("docstring") TCPResultHistory "The TCP counters of one TCP session sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") TCPResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") TCPResultHistory::SamplingIntervalDurationGet "The server's sampling interval in nanoseconds; asked once.\n\n:rtype: int"
%feature("docstring") TCPResultHistory::SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") TCPResultHistory::SamplingBufferLengthGet "The number of samples that the server keeps; asked once.\n\n:rtype: int"
%feature("docstring") TCPResultHistory::SamplingBufferLengthSet "Sets the number of samples that the server keeps.\n\n:param length: samples\n:type length: int"
%feature("docstring") TCPResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of TCPResultData"
%feature("docstring") TCPResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of TCPResultData"
%feature("docstring") TCPResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::CumulativeGetByTime "The first cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::IntervalGetByTime "The first interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") TCPResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") TCPResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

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
