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

%zeph_result_begin(TriggerSizeDistributionResultSnapshot, AbstractRefreshableResult)
%zeph_size_distribution_readings("frames counted", ZEPH_DOC_COUNTED_BELOW_MINIMUM, ZEPH_DOC_COUNTED_ABOVE_MAXIMUM)
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_CLEARED_BY_OWNER)
%zeph_result_end

%clear int32_t size;
