// One sample of a latency distribution analyser's history, owned by the history.

%{
#include "latency/LatencyDistributionResultData.h"
%}

namespace API {

%feature("docstring") LatencyDistributionResultData "One sample of a latency distribution analyser's history: cumulative counters and buckets, or those of one sampling interval."
%feature("docstring") LatencyDistributionResultData::TimestampGet "Time of the counters, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::TimestampFirstGet "Time of the first frame counted, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::TimestampLastGet "Time of the last frame counted, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::PacketCountGet "The number of frames counted, valid and invalid.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::ByteCountGet "The number of bytes counted.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::FramesizeMaximumGet "The largest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::FramesizeMinimumGet "The smallest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::PacketCountValidGet "The frames counted minus the invalid ones.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::PacketCountInvalidGet "The frames whose time tag the server found invalid.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::LatencyMinimumGet "The smallest latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::LatencyMaximumGet "The largest latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::LatencyAverageGet "The average latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::JitterGet "The jitter (standard deviation of the latency), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::RangeMinimumGet "The lowest latency of the buckets' range (counted in), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::RangeMaximumGet "The highest latency of the buckets' range (counted out), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::BucketWidthGet "The width of one bucket, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::BucketCountGet "The number of buckets.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::PacketCountBelowMinimumGet "The frames whose latency was below the range.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::PacketCountAboveMaximumGet "The frames whose latency was above the range.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::PacketCountBucketsGet "The frames per bucket, in the order of the buckets: a new list.\n\n:rtype: Int64List"
%feature("docstring") LatencyDistributionResultData::IntervalDurationGet "The sampling interval of the sample, in nanoseconds, as the server reported it.\n\n:rtype: int"

class LatencyDistributionResultData : public AbstractObject {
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
    int64_t IntervalDurationGet() const;
};

}  // namespace API
