// The counters of one frame of a transmit stream as of its last refresh, owned by the frame.

%{
#include "frame/FrameResultSnapshot.h"
%}

namespace API {

%feature("docstring") FrameResultSnapshot "The counters of one frame of a transmit stream as of its last refresh."
%feature("docstring") FrameResultSnapshot::TimestampGet "Time of the counters, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") FrameResultSnapshot::TimestampFirstGet "Time of the first frame sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") FrameResultSnapshot::TimestampLastGet "Time of the last frame sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") FrameResultSnapshot::PacketCountGet "The number of frames sent.\n\n:rtype: int"
%feature("docstring") FrameResultSnapshot::ByteCountGet "The number of bytes sent.\n\n:rtype: int"
%feature("docstring") FrameResultSnapshot::FramesizeMaximumGet "The largest frame sent, in bytes.\n\n:rtype: int"
%feature("docstring") FrameResultSnapshot::FramesizeMinimumGet "The smallest frame sent, in bytes.\n\n:rtype: int"
%feature("docstring") FrameResultSnapshot::IntervalDurationGet "The sampling interval, in nanoseconds.\n\n:rtype: int"
%feature("docstring") FrameResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch; 0 after the frame's ResultClear.\n\n:rtype: int"

class FrameResultSnapshot : public AbstractRefreshableResult {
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
