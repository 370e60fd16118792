// One sample of a basic latency analyser's history, owned by the history.

%{
#include "latency/LatencyBasicResultData.h"
%}

namespace API {

%feature("docstring") LatencyBasicResultData "One sample of a basic latency analyser's history: cumulative counters, or those of one sampling interval."
%feature("docstring") LatencyBasicResultData::TimestampGet "Time of the sample, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::TimestampFirstGet "Time of the first frame counted, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::TimestampLastGet "Time of the last frame counted, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::PacketCountGet "The number of frames counted, valid and invalid.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::ByteCountGet "The number of bytes counted.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::FramesizeMaximumGet "The largest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::FramesizeMinimumGet "The smallest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::PacketCountValidGet "The frames counted minus the invalid ones.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::PacketCountInvalidGet "The frames whose time tag the server found invalid.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::LatencyMinimumGet "The smallest latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::LatencyMaximumGet "The largest latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::LatencyAverageGet "The average latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::JitterGet "The jitter (standard deviation of the latency), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultData::IntervalDurationGet "The sampling interval, in nanoseconds; the history's when the sample carries none.\n\n:rtype: int"

class LatencyBasicResultData : public AbstractObject {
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
    int64_t IntervalDurationGet() const;
};

}  // namespace API
