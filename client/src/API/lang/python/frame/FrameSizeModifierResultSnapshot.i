// The counters of the frames sent under a frame's size modifier, owned by the modifier.

%{
#include "frame/FrameSizeModifierResultSnapshot.h"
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

%feature("docstring") FrameSizeModifierResultSnapshot "The counters of the frames sent under a size modifier as of its last refresh, with the number of frames per size."
%feature("docstring") FrameSizeModifierResultSnapshot::TimestampGet "Time of the counters, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierResultSnapshot::TimestampFirstGet "Time of the first frame sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierResultSnapshot::TimestampLastGet "Time of the last frame sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierResultSnapshot::PacketCountGet "The number of frames sent; given a size, the number of frames of that size (0 for a size not counted).\n\n:param size: bytes (optional)\n:type size: int\n:rtype: int"
%feature("docstring") FrameSizeModifierResultSnapshot::PacketCountBelowMinimumGet "Frames below the modifier's minimum: always 0, since the server sends none.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierResultSnapshot::PacketCountAboveMaximumGet "Frames above the modifier's maximum: always 0, since the server sends none.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierResultSnapshot::ByteCountGet "The number of bytes sent.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierResultSnapshot::FramesizeMaximumGet "The largest frame sent, in bytes.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierResultSnapshot::FramesizeMinimumGet "The smallest frame sent, in bytes.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierResultSnapshot::IntervalDurationGet "The sampling interval, in nanoseconds.\n\n:rtype: int"
%feature("docstring") FrameSizeModifierResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch; 0 after the frame's ResultClear.\n\n:rtype: int"

class FrameSizeModifierResultSnapshot : public AbstractRefreshableResult {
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
    int64_t IntervalDurationGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API

%clear int32_t size;
