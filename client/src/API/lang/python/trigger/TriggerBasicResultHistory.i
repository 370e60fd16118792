// The sampled counters of a basic trigger, owned by the trigger; the samples are owned by the history.

%{
#include "trigger/TriggerBasicResultHistory.h"
%}

%zeph_sampled_history(TriggerBasicResultHistory, TriggerBasicResultData, size_t)
