// One sample of a basic trigger's history, owned by the history.

%{
#include "trigger/TriggerBasicResultData.h"
%}

%zeph_result_begin(TriggerBasicResultData, AbstractObject)
    ResultDataType TypeGet() const;
%zeph_frame_level_readings("frames counted", ZEPH_DOC_DURATION_FILLED_WHEN_MADE)
%zeph_result_end
