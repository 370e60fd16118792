// One sample of a transmit stream's history, owned by the history.

%{
#include "stream/StreamResultData.h"
%}

%zeph_result_begin(StreamResultData, AbstractObject)
%zeph_frame_level_readings("frames sent", ZEPH_DOC_DURATION_OF_HISTORY)
%zeph_result_end
