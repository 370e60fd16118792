#pragma once
// The interfaces of latency results: the counters of the frames whose time tag the server read,
// with the minimum, average and maximum latency and the jitter (the standard deviation of the
// latency); for a latency distribution also the range of its buckets, their width and number,
// the frames below and above the range and the frames per bucket. Times are nanoseconds.

#include <vector>

#include "results/ResultValidated.h"

namespace API {

class ResultLatency : public ResultValidated {
public:
    virtual long long LatencyMinimumGet() const = 0;
    virtual long long LatencyMaximumGet() const = 0;
    virtual long long LatencyAverageGet() const = 0;
    virtual long long JitterGet() const = 0;
};

class ResultLatencyDistribution : public ResultLatency {
public:
    // The range of the buckets: from the minimum (counted in) to the maximum (counted out).
    virtual long long RangeMinimumGet() const = 0;
    virtual long long RangeMaximumGet() const = 0;
    virtual long long BucketWidthGet() const = 0;
    // The low 32 bits of the server's value.
    virtual int BucketCountGet() const = 0;
    virtual long long PacketCountBelowMinimumGet() const = 0;
    virtual long long PacketCountAboveMaximumGet() const = 0;
    // One count per bucket in the server's order, as a copy; empty when the reading had none.
    virtual std::vector<long long> PacketCountBucketsGet() const = 0;
};

}  // namespace API
