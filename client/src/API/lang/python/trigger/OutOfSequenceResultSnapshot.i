// The counters of an out-of-sequence analyser as of its last refresh, owned by the analyser.

%{
#include "trigger/OutOfSequenceResultSnapshot.h"
%}

namespace API {

%feature("docstring") OutOfSequenceResultSnapshot "The counters of an out-of-sequence analyser as of its last refresh."
%feature("docstring") OutOfSequenceResultSnapshot::TimestampGet "Time of the counters, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::TimestampFirstGet "Time of the first frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::TimestampLastGet "Time of the last frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::PacketCountGet "The number of frames counted.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::ByteCountGet "The number of bytes counted.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::FramesizeMaximumGet "The largest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::FramesizeMinimumGet "The smallest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::PacketCountOutOfSequenceGet "The number of frames received out of sequence.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::PacketCountValidGet "The frames counted minus those with an invalid tag.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::PacketCountInvalidGet "The number of frames whose sequence tag was invalid.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::PacketCountMissingGet "The number of sequence numbers that never arrived.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::BiggestSequenceNumberGapGet "The largest run of consecutive missing sequence numbers.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::IntervalDurationGet "The sampling interval, in nanoseconds.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch; 0 after the analyser's ResultClear.\n\n:rtype: int"

class OutOfSequenceResultSnapshot : public AbstractRefreshableResult {
public:
    int64_t TimestampGet() const;
    int64_t TimestampFirstGet() const;
    int64_t TimestampLastGet() const;
    int64_t PacketCountGet() const;
    int64_t ByteCountGet() const;
    int FramesizeMaximumGet() const;
    int FramesizeMinimumGet() const;
    int64_t PacketCountOutOfSequenceGet() const;
    int64_t PacketCountValidGet() const;
    int64_t PacketCountInvalidGet() const;
    int64_t PacketCountMissingGet() const;
    int64_t BiggestSequenceNumberGapGet() const;
    int64_t IntervalDurationGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
