// The counters of a latency distribution analyser as of its last refresh, owned by the analyser until its next ResultGet.

%{
#include "latency/LatencyDistributionResultSnapshot.h"
%}

namespace API {

class LatencyDistributionResultSnapshot : public AbstractRefreshableResult {
public:
    int64_t TimestampGet() const;
    int64_t TimestampFirstGet() const;
    int64_t TimestampLastGet() const;
    int64_t PacketCountGet() const;
    int64_t ByteCountGet() const;
    int FramesizeMaximumGet() const;
    int FramesizeMinimumGet() const;
    int64_t PacketCountValidGet() const;
    int64_t PacketCountInvalidGet() const;
    int64_t LatencyMinimumGet() const;
    int64_t LatencyMaximumGet() const;
    int64_t LatencyAverageGet() const;
    int64_t JitterGet() const;
    int64_t RangeMinimumGet() const;
    int64_t RangeMaximumGet() const;
    int64_t BucketWidthGet() const;
    int BucketCountGet() const;
    int64_t PacketCountBelowMinimumGet() const;
    int64_t PacketCountAboveMaximumGet() const;
    std::vector<long long> PacketCountBucketsGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
