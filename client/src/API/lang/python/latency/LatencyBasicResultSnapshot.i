// The counters of a basic latency analyser as of its last refresh, owned by the analyser.

%{
#include "latency/LatencyBasicResultSnapshot.h"
%}

%zeph_result_begin(LatencyBasicResultSnapshot, AbstractRefreshableResult)
%zeph_frame_level_readings("frames counted", ZEPH_DOC_DURATION_AS_REPORTED)
%zeph_latency_readings(ZEPH_DOC_ABSENT_RAISES)
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_CLEARED_BY_OWNER)
%zeph_result_end
