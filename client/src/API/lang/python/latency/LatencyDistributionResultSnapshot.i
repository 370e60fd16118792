// The counters of a latency distribution analyser as of its last refresh, owned by the analyser until its next ResultGet.

%{
#include "latency/LatencyDistributionResultSnapshot.h"
%}

%zeph_result_begin(LatencyDistributionResultSnapshot, AbstractRefreshableResult)
%zeph_frame_level_times_and_sizes("frames counted")
%zeph_packet_count("frames counted")
%zeph_latency_readings(ZEPH_DOC_ABSENT_ZERO)
%zeph_latency_distribution_readings(ZEPH_DOC_ABSENT_ZERO)
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_TIME)
%zeph_result_end
