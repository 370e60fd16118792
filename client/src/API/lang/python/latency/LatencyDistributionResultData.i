// One sample of a latency distribution analyser's history, owned by the history.

%{
#include "latency/LatencyDistributionResultData.h"
%}

%zeph_result_begin(LatencyDistributionResultData, AbstractObject)
%zeph_frame_level_readings("frames counted", ZEPH_DOC_DURATION_AS_REPORTED)
%zeph_latency_readings(ZEPH_DOC_ABSENT_RAISES)
%zeph_latency_distribution_readings(ZEPH_DOC_ABSENT_RAISES)
%zeph_result_end
