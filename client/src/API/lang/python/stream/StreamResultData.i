// One sample of a transmit stream's history, owned by the history.

%{
#include "stream/StreamResultData.h"
%}

namespace API {

%feature("docstring") StreamResultData "One sample of a transmit stream's history: cumulative counters, or those of one sampling interval."
%feature("docstring") StreamResultData::TimestampGet "Time of the sample, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") StreamResultData::TimestampFirstGet "Time of the first frame sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") StreamResultData::TimestampLastGet "Time of the last frame sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") StreamResultData::PacketCountGet "The number of frames sent.\n\n:rtype: int"
%feature("docstring") StreamResultData::ByteCountGet "The number of bytes sent.\n\n:rtype: int"
%feature("docstring") StreamResultData::FramesizeMaximumGet "The largest frame sent, in bytes.\n\n:rtype: int"
%feature("docstring") StreamResultData::FramesizeMinimumGet "The smallest frame sent, in bytes.\n\n:rtype: int"
%feature("docstring") StreamResultData::IntervalDurationGet "The sampling interval, in nanoseconds.\n\n:rtype: int"

class StreamResultData : public AbstractObject {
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
