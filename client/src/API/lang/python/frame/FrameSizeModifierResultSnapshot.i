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

%zeph_result_begin(FrameSizeModifierResultSnapshot, AbstractRefreshableResult)
%zeph_size_distribution_readings("frames sent", "The frames below the modifier's minimum: always 0, since the server sends none.\n\n:rtype: int", "The frames above the modifier's maximum: always 0, since the server sends none.\n\n:rtype: int")
%zeph_interval_duration(ZEPH_DOC_DURATION_OF_HISTORY)
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_CLEARED_BY_OWNER)
%zeph_result_end

%clear int32_t size;
