// The counters of a latency distribution analyser as of its last refresh, owned by the analyser until its next ResultGet.

%{
#include "latency/LatencyDistributionResultSnapshot.h"
%}

namespace API {

%feature("docstring") LatencyDistributionResultSnapshot "The counters and buckets of a latency distribution analyser as of its last refresh."
%feature("docstring") LatencyDistributionResultSnapshot::TimestampGet "Time of the counters, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::TimestampFirstGet "Time of the first frame counted, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::TimestampLastGet "Time of the last frame counted, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountGet "The number of frames counted, valid and invalid.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::ByteCountGet "The number of bytes counted.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::FramesizeMaximumGet "The largest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::FramesizeMinimumGet "The smallest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountValidGet "The frames counted minus the invalid ones.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountInvalidGet "The frames whose time tag the server found invalid; 0 when the server reported none.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::LatencyMinimumGet "The smallest latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::LatencyMaximumGet "The largest latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::LatencyAverageGet "The average latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::JitterGet "The jitter (standard deviation of the latency), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::RangeMinimumGet "The lowest latency of the buckets' range (counted in), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::RangeMaximumGet "The highest latency of the buckets' range (counted out), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::BucketWidthGet "The width of one bucket, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::BucketCountGet "The number of buckets.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountBelowMinimumGet "The frames whose latency was below the range; 0 when the server reported none.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountAboveMaximumGet "The frames whose latency was above the range; 0 when the server reported none.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountBucketsGet "The frames per bucket, in the order of the buckets: a new list.\n\n:rtype: Int64List"
%feature("docstring") LatencyDistributionResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds.\n\n:rtype: int"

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
