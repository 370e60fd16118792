// The counters of a frame size distribution trigger, owned by the trigger.

%{
#include "trigger/TriggerSizeDistributionResultSnapshot.h"
%}

// A size that is not a 32-bit integer fits neither overload of PacketCountGet: the module's fast
// dispatch reports only a TypeError as the overload error, so a size out of range fails as one too
// and the script sees the overload message.
%typemap(in, noblock=1) int32_t size (int value, int code) {
    code = SWIG_AsVal_int($input, &value);
    if (!SWIG_IsOK(code)) {
        %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
    }
    $1 = value;
}

namespace API {

%feature("docstring") TriggerSizeDistributionResultSnapshot "The counters of a frame size distribution trigger as of its last refresh, with the number of frames per size."
%feature("docstring") TriggerSizeDistributionResultSnapshot::TimestampGet "Time of the counters, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::TimestampFirstGet "Time of the first frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::TimestampLastGet "Time of the last frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::PacketCountGet "The number of frames counted; given a size, the number of frames of that size (0 for a size not counted).\n\n:param size: bytes (optional)\n:type size: int\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::PacketCountBelowMinimumGet "Frames below the server's smallest counted size.\n\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::PacketCountAboveMaximumGet "Frames above the server's largest counted size.\n\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::ByteCountGet "The number of bytes counted.\n\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::FramesizeMaximumGet "The largest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::FramesizeMinimumGet "The smallest frame counted, in bytes.\n\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch; 0 after the trigger's ResultClear.\n\n:rtype: int"

class TriggerSizeDistributionResultSnapshot : public AbstractRefreshableResult {
public:
    int64_t TimestampGet() const;
    int64_t TimestampFirstGet() const;
    int64_t TimestampLastGet() const;
    int64_t PacketCountGet() const;
    int64_t PacketCountGet(int32_t size) const;
    int64_t PacketCountBelowMinimumGet() const;
    int64_t PacketCountAboveMaximumGet() const;
    int64_t ByteCountGet() const;
    int FramesizeMaximumGet() const;
    int FramesizeMinimumGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API

%clear int32_t size;
