// One sample of an out-of-sequence analyser's history, owned by the history.

%{
#include "trigger/OutOfSequenceResultData.h"
%}

%zeph_result_begin(OutOfSequenceResultData, AbstractObject)
%zeph_frame_level_readings("frames counted", ZEPH_DOC_DURATION_OF_HISTORY)
%zeph_out_of_sequence_readings
%zeph_result_end
