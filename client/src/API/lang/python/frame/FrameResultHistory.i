// The sampled counters of one frame of a transmit stream, owned by the frame; the samples are owned by the history.

%{
#include "frame/FrameResultHistory.h"
%}

%zeph_history_typemaps(API::FrameResultData)

namespace API {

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
