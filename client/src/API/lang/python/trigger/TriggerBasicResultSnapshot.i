// The counters of a basic trigger as of its last refresh, owned by the trigger.

%{
#include "trigger/TriggerBasicResultSnapshot.h"
%}

namespace API {

%feature("docstring") TriggerBasicResultSnapshot "The counters of a basic trigger as of its last refresh."
%feature("docstring") TriggerBasicResultSnapshot::TimestampGet "Time of the counters, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultSnapshot::TimestampFirstGet "Time of the first frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultSnapshot::TimestampLastGet "Time of the last frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultSnapshot::PacketCountGet "The number of frames counted.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultSnapshot::ByteCountGet "The number of bytes counted.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultSnapshot::FramesizeMaximumGet "The largest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultSnapshot::FramesizeMinimumGet "The smallest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultSnapshot::IntervalDurationGet "The sampling interval, in nanoseconds.\n\n:rtype: int"
%feature("docstring") TriggerBasicResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch; 0 after the trigger's ResultClear.\n\n:rtype: int"

class TriggerBasicResultSnapshot : public AbstractRefreshableResult {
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
