// One sample of an out-of-sequence analyser's history, owned by the history.

%{
#include "trigger/OutOfSequenceResultData.h"
%}

namespace API {

%feature("docstring") OutOfSequenceResultData "One sample of an out-of-sequence analyser's history: cumulative counters, or those of one sampling interval."
%feature("docstring") OutOfSequenceResultData::TimestampGet "Time of the sample, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::TimestampFirstGet "Time of the first frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::TimestampLastGet "Time of the last frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::PacketCountGet "The number of frames counted.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::ByteCountGet "The number of bytes counted.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::FramesizeMaximumGet "The largest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::FramesizeMinimumGet "The smallest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::PacketCountOutOfSequenceGet "The number of frames received out of sequence.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::PacketCountValidGet "The frames counted minus those with an invalid tag.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::PacketCountInvalidGet "The number of frames whose sequence tag was invalid.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::PacketCountMissingGet "The number of sequence numbers that never arrived.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::BiggestSequenceNumberGapGet "The largest run of consecutive missing sequence numbers.\n\n:rtype: int"
%feature("docstring") OutOfSequenceResultData::IntervalDurationGet "The sampling interval, in nanoseconds; the history's when the sample carries none.\n\n:rtype: int"

class OutOfSequenceResultData : public AbstractObject {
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
};

}  // namespace API
