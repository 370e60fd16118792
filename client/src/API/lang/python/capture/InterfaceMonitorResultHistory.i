// The samples of an interface monitor, owned by the monitor; the samples are owned by the
// history.

%{
#include "capture/InterfaceMonitorResultHistory.h"
%}

%zeph_history_typemaps(API::InterfaceMonitorResultData)

namespace API {

%feature("docstring") InterfaceMonitorResultHistory "The samples of an interface monitor, cumulative and interval, oldest first; a sample the server reports again updates the one held."
%feature("docstring") InterfaceMonitorResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") InterfaceMonitorResultHistory::SamplingIntervalDurationGet "The monitor's sampling interval in nanoseconds (the monitor's own setting).\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultHistory::SamplingIntervalDurationSet "Sets the monitor's sampling interval; the samples stay.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") InterfaceMonitorResultHistory::SamplingBufferLengthGet "The number of intervals the server keeps (the monitor's own setting).\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultHistory::SamplingBufferLengthSet "Sets the number of intervals the server keeps.\n\n:param length: intervals\n:type length: int"
%feature("docstring") InterfaceMonitorResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::IntervalLatestGet "The newest interval sample; ``ConfigError`` when there is none.\n\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds.\n\n:rtype: int"

class InterfaceMonitorResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    std::vector<API::InterfaceMonitorResultData*> CumulativeGet() const;
    std::vector<API::InterfaceMonitorResultData*> IntervalGet() const;
    InterfaceMonitorResultData* CumulativeGetByIndex(size_t index) const;
    InterfaceMonitorResultData* IntervalGetByIndex(size_t index) const;
    InterfaceMonitorResultData* CumulativeGetByTime(long long timestamp) const;
    InterfaceMonitorResultData* IntervalGetByTime(long long timestamp) const;
    InterfaceMonitorResultData* CumulativeLatestGet() const;
    InterfaceMonitorResultData* IntervalLatestGet() const;
    size_t CumulativeLengthGet() const;
    size_t IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
};

%clear long long timestamp;

}  // namespace API
