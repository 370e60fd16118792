// The sampled receive counters of a traffic port, owned by the port; the samples are owned by
// the history.

%{
#include "port/ZephrodynePortResultHistory.h"
%}

%zeph_history_typemaps(API::ZephrodynePortResultData)

namespace API {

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
