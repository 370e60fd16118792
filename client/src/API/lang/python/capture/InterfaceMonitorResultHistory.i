// The samples of an interface monitor, owned by the monitor; the samples are owned by the
// history.

%{
#include "capture/InterfaceMonitorResultHistory.h"
%}

%zeph_history_typemaps(API::InterfaceMonitorResultData)

namespace API {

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
