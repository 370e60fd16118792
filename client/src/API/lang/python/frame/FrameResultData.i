// One sample of a frame's history, owned by the history.

%{
#include "frame/FrameResultData.h"
%}

namespace API {

%feature("docstring") FrameResultData "One sample of a frame's history: cumulative counters, or those of one sampling interval."
%feature("docstring") FrameResultData::TimestampGet "Time of the sample, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") FrameResultData::TimestampFirstGet "Time of the first frame sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") FrameResultData::TimestampLastGet "Time of the last frame sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") FrameResultData::PacketCountGet "The number of frames sent.\n\n:rtype: int"
%feature("docstring") FrameResultData::ByteCountGet "The number of bytes sent.\n\n:rtype: int"
%feature("docstring") FrameResultData::FramesizeMaximumGet "The largest frame sent, in bytes.\n\n:rtype: int"
%feature("docstring") FrameResultData::FramesizeMinimumGet "The smallest frame sent, in bytes.\n\n:rtype: int"
%feature("docstring") FrameResultData::IntervalDurationGet "The sampling interval, in nanoseconds.\n\n:rtype: int"

class FrameResultData : public AbstractObject {
public:
    int64_t TimestampGet() const;
    int64_t TimestampFirstGet() const;
    int64_t TimestampLastGet() const;
    int64_t PacketCountGet() const;
    int64_t ByteCountGet() const;
    int FramesizeMaximumGet() const;
    int FramesizeMinimumGet() const;
    int64_t IntervalDurationGet() const;
};

}  // namespace API
