// One sample of a basic latency analyser's history, owned by the history.

%{
#include "latency/LatencyBasicResultData.h"
%}

%zeph_result_begin(LatencyBasicResultData, AbstractObject)
%zeph_frame_level_readings("frames counted", ZEPH_DOC_DURATION_OF_HISTORY)
%zeph_latency_readings(ZEPH_DOC_ABSENT_RAISES)
%zeph_result_end
