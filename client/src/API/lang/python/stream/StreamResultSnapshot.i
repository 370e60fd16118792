// The counters of a transmit stream as of its last refresh, owned by the stream.

%{
#include "stream/StreamResultSnapshot.h"
%}

namespace API {

%feature("docstring") StreamResultSnapshot "The counters of a transmit stream as of its last refresh."
%feature("docstring") StreamResultSnapshot::TimestampGet "Time of the counters, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") StreamResultSnapshot::TimestampFirstGet "Time of the first frame sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") StreamResultSnapshot::TimestampLastGet "Time of the last frame sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") StreamResultSnapshot::PacketCountGet "The number of frames sent.\n\n:rtype: int"
%feature("docstring") StreamResultSnapshot::ByteCountGet "The number of bytes sent.\n\n:rtype: int"
%feature("docstring") StreamResultSnapshot::FramesizeMaximumGet "The largest frame sent, in bytes.\n\n:rtype: int"
%feature("docstring") StreamResultSnapshot::FramesizeMinimumGet "The smallest frame sent, in bytes.\n\n:rtype: int"
%feature("docstring") StreamResultSnapshot::IntervalDurationGet "The sampling interval, in nanoseconds.\n\n:rtype: int"
%feature("docstring") StreamResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch; 0 after the stream's ResultClear.\n\n:rtype: int"

class StreamResultSnapshot : public AbstractRefreshableResult {
public:
    int64_t TimestampGet() const;
    int64_t TimestampFirstGet() const;
    int64_t TimestampLastGet() const;
    int64_t PacketCountGet() const;
    int64_t ByteCountGet() const;
    int FramesizeMaximumGet() const;
    int FramesizeMinimumGet() const;
    int64_t IntervalDurationGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
