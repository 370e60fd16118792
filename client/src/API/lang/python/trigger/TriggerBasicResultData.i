// One sample of a basic trigger's history, owned by the history.

%{
#include "trigger/TriggerBasicResultData.h"
%}

namespace API {

%feature("docstring") TriggerBasicResultData "One sample of a basic trigger's history: cumulative counters, or those of one sampling interval."
%feature("docstring") TriggerBasicResultData::TimestampGet "Time of the sample, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultData::TimestampFirstGet "Time of the first frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultData::TimestampLastGet "Time of the last frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultData::PacketCountGet "The number of frames counted.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultData::ByteCountGet "The number of bytes counted.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultData::FramesizeMaximumGet "The largest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultData::FramesizeMinimumGet "The smallest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultData::IntervalDurationGet "The sampling interval, in nanoseconds.\n\n:rtype: int"

%feature("docstring") TriggerBasicResultData::TypeGet "The kind of sample: ``ResultDataType_Cumulative`` (0) or ``ResultDataType_Interval`` (1).\n\n:rtype: int"

class TriggerBasicResultData : public AbstractObject {
public:
    ResultDataType TypeGet() const;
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
