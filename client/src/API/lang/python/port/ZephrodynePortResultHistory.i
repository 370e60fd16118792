// The sampled receive counters of a traffic port, owned by the port; the samples are owned by
// the history.

%{
#include "port/ZephrodynePortResultHistory.h"
%}

%zeph_history_typemaps(API::ZephrodynePortResultData)

namespace API {

%feature("docstring") ZephrodynePortResultHistory "The receive counters of a traffic port sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") ZephrodynePortResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") ZephrodynePortResultHistory::SamplingIntervalDurationGet "The server's sampling interval in nanoseconds.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultHistory::SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") ZephrodynePortResultHistory::SamplingBufferLengthGet "The number of samples that the server keeps.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultHistory::SamplingBufferLengthSet "Sets the number of samples that the server keeps.\n\n:param length: samples\n:type length: int"
%feature("docstring") ZephrodynePortResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of ZephrodynePortResultData"
%feature("docstring") ZephrodynePortResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of ZephrodynePortResultData"
%feature("docstring") ZephrodynePortResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: ZephrodynePortResultData"
%feature("docstring") ZephrodynePortResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: ZephrodynePortResultData"
%feature("docstring") ZephrodynePortResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: ZephrodynePortResultData"
%feature("docstring") ZephrodynePortResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: ZephrodynePortResultData"
%feature("docstring") ZephrodynePortResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: ZephrodynePortResultData"
%feature("docstring") ZephrodynePortResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: ZephrodynePortResultData"
%feature("docstring") ZephrodynePortResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

class ZephrodynePortResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    std::vector<API::ZephrodynePortResultData*> CumulativeGet() const;
    std::vector<API::ZephrodynePortResultData*> IntervalGet() const;
    ZephrodynePortResultData* CumulativeGetByIndex(size_t index) const;
    ZephrodynePortResultData* IntervalGetByIndex(size_t index) const;
    ZephrodynePortResultData* CumulativeGetByTime(long long timestamp) const;
    ZephrodynePortResultData* IntervalGetByTime(long long timestamp) const;
    ZephrodynePortResultData* CumulativeLatestGet() const;
    ZephrodynePortResultData* IntervalLatestGet() const;
    size_t CumulativeLengthGet() const;
    size_t IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
};

%clear long long timestamp;

}  // namespace API
