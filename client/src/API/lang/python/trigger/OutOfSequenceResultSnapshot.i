// The counters of an out-of-sequence analyser as of its last refresh, owned by the analyser.

%{
#include "trigger/OutOfSequenceResultSnapshot.h"
%}

%zeph_result_begin(OutOfSequenceResultSnapshot, AbstractRefreshableResult)
%zeph_frame_level_readings("frames counted", ZEPH_DOC_DURATION_OF_HISTORY)
%zeph_out_of_sequence_readings
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_CLEARED_BY_OWNER)
%zeph_result_end
