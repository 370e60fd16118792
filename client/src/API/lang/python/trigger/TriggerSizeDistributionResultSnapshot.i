// The counters of a frame size distribution trigger, owned by the trigger.

%{
#include "trigger/TriggerSizeDistributionResultSnapshot.h"
%}

%zeph_size_distribution_begin(TriggerSizeDistributionResultSnapshot, "frames counted", ZEPH_DOC_COUNTED_BELOW_MINIMUM,
                              ZEPH_DOC_COUNTED_ABOVE_MAXIMUM)
%zeph_size_distribution_end
