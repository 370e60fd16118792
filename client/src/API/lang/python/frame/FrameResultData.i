// One sample of a frame's history, owned by the history.

%{
#include "frame/FrameResultData.h"
%}

%zeph_result_begin(FrameResultData, AbstractObject)
%zeph_frame_level_readings("frames sent", ZEPH_DOC_DURATION_OF_HISTORY)
%zeph_result_end
