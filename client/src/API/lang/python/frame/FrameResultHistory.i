// The sampled counters of one frame of a transmit stream, owned by the frame; the samples are owned by the history.

%{
#include "frame/FrameResultHistory.h"
%}

%zeph_history_typemaps(API::FrameResultData)

namespace API {

%feature("docstring") FrameResultHistory "The counters of one frame of a transmit stream sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") FrameResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") FrameResultHistory::SamplingIntervalDurationGet "The server's sampling interval in nanoseconds; asked once, then kept.\n\n:rtype: int"
%feature("docstring") FrameResultHistory::SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") FrameResultHistory::SamplingBufferLengthGet "The number of samples that the server keeps; asked once, then kept.\n\n:rtype: int"
%feature("docstring") FrameResultHistory::SamplingBufferLengthSet "Sets the number of samples that the server keeps.\n\n:param length: samples\n:type length: int"
%feature("docstring") FrameResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of FrameResultData"
%feature("docstring") FrameResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of FrameResultData"
%feature("docstring") FrameResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: FrameResultData"
%feature("docstring") FrameResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: FrameResultData"
%feature("docstring") FrameResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: FrameResultData"
%feature("docstring") FrameResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: FrameResultData"
%feature("docstring") FrameResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: FrameResultData"
%feature("docstring") FrameResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: FrameResultData"
%feature("docstring") FrameResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") FrameResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") FrameResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

class FrameResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    std::vector<API::FrameResultData*> CumulativeGet() const;
    std::vector<API::FrameResultData*> IntervalGet() const;
    FrameResultData* CumulativeGetByIndex(size_t index) const;
    FrameResultData* IntervalGetByIndex(size_t index) const;
    FrameResultData* CumulativeGetByTime(long long timestamp) const;
    FrameResultData* IntervalGetByTime(long long timestamp) const;
    FrameResultData* CumulativeLatestGet() const;
    FrameResultData* IntervalLatestGet() const;
    size_t CumulativeLengthGet() const;
    size_t IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
};

%clear long long timestamp;

}  // namespace API
