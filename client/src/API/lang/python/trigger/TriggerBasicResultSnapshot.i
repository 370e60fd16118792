// The counters of a basic trigger as of its last refresh, owned by the trigger.

%{
#include "trigger/TriggerBasicResultSnapshot.h"
%}

%zeph_result_begin(TriggerBasicResultSnapshot, AbstractRefreshableResult)
%zeph_frame_level_readings("frames counted", ZEPH_DOC_DURATION_OF_HISTORY)
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_CLEARED_BY_OWNER)
%zeph_result_end
