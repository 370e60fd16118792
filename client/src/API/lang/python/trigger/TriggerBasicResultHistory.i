// The sampled counters of a basic trigger, owned by the trigger; the samples are owned by the history.

%{
#include "trigger/TriggerBasicResultHistory.h"
%}

%zeph_history_typemaps(API::TriggerBasicResultData)

namespace API {

%feature("docstring") TriggerBasicResultHistory "The counters of a basic trigger sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") TriggerBasicResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") TriggerBasicResultHistory::SamplingIntervalDurationGet "The server's sampling interval in nanoseconds; asked once, then kept.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultHistory::SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") TriggerBasicResultHistory::SamplingBufferLengthGet "The number of samples that the server keeps; asked once, then kept.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultHistory::SamplingBufferLengthSet "Sets the number of samples that the server keeps.\n\n:param length: samples\n:type length: int"
%feature("docstring") TriggerBasicResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

class TriggerBasicResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    std::vector<API::TriggerBasicResultData*> CumulativeGet() const;
    std::vector<API::TriggerBasicResultData*> IntervalGet() const;
    TriggerBasicResultData* CumulativeGetByIndex(size_t index) const;
    TriggerBasicResultData* IntervalGetByIndex(size_t index) const;
    TriggerBasicResultData* CumulativeGetByTime(long long timestamp) const;
    TriggerBasicResultData* IntervalGetByTime(long long timestamp) const;
    TriggerBasicResultData* CumulativeLatestGet() const;
    TriggerBasicResultData* IntervalLatestGet() const;
    size_t CumulativeLengthGet() const;
    size_t IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
};

%clear long long timestamp;

}  // namespace API
