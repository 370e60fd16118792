// The counters of the frames sent under a frame's size modifier, owned by the modifier.

%{
#include "frame/FrameSizeModifierResultSnapshot.h"
%}

%zeph_size_distribution_begin(FrameSizeModifierResultSnapshot, "frames sent",
    "The frames below the modifier's minimum: always 0, since the server sends none.\n\n:rtype: int",
    "The frames above the modifier's maximum: always 0, since the server sends none.\n\n:rtype: int")
%zeph_interval_duration(ZEPH_DOC_DURATION_OF_HISTORY)
%zeph_size_distribution_end
