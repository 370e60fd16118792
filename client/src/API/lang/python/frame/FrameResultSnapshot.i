// The counters of one frame of a transmit stream as of its last refresh, owned by the frame.

%{
#include "frame/FrameResultSnapshot.h"
%}

%zeph_result_begin(FrameResultSnapshot, AbstractRefreshableResult)
%zeph_frame_level_readings("frames sent", ZEPH_DOC_DURATION_OF_HISTORY)
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_CLEARED_BY_OWNER)
%zeph_result_end
