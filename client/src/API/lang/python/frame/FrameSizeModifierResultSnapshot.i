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
