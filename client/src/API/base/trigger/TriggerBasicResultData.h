#pragma once
// One sample of a basic trigger's history: the trigger's counters, cumulative or over one
// sampling interval. Made and owned by the history (see FrameLevelResults.h).

#include "Quorvane/Communication/Trigger.h"
#include "results/FrameLevelResults.h"

namespace API {

class TriggerBasicResultHistory;

class TriggerBasicResultData : public FrameLevelSample<TriggerBasicResultData, TriggerBasicResultHistory,
                                                       Quorvane::Communication::Trigger::Counters> {
public:
    // Object name "TriggerBasicResult", below `history` but out of its child list.
    TriggerBasicResultData(TriggerBasicResultHistory& history,
                           const Quorvane::Communication::Trigger::Counters& counters, ResultDataType type,
                           const SamplingInterval& samplingInterval);
};

}  // namespace API
