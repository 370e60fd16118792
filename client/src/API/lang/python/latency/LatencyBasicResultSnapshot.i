// The counters of a basic latency analyser as of its last refresh, owned by the analyser.

%{
#include "latency/LatencyBasicResultSnapshot.h"
%}

namespace API {

%feature("docstring") LatencyBasicResultSnapshot "The counters of a basic latency analyser as of its last refresh."
%feature("docstring") LatencyBasicResultSnapshot::TimestampGet "Time of the counters, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::TimestampFirstGet "Time of the first frame counted, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::TimestampLastGet "Time of the last frame counted, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::PacketCountGet "The number of frames counted, valid and invalid.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::ByteCountGet "The number of bytes counted.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::FramesizeMaximumGet "The largest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::FramesizeMinimumGet "The smallest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::PacketCountValidGet "The frames counted minus the invalid ones.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::PacketCountInvalidGet "The frames whose time tag the server found invalid.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::LatencyMinimumGet "The smallest latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::LatencyMaximumGet "The largest latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::LatencyAverageGet "The average latency, in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::JitterGet "The jitter (standard deviation of the latency), in nanoseconds.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::IntervalDurationGet "The sampling interval of the counters, in nanoseconds, as the server reported it.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds; 0 after the analyser's ResultClear.\n\n:rtype: int"

class LatencyBasicResultSnapshot : public AbstractRefreshableResult {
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
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
