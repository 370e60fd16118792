#pragma once
// One sample of a basic trigger's history: the trigger's counters, cumulative or over one
// sampling interval. Made and owned by the history (see FrameLevelResults.h).
//
// A new sample without an interval duration takes the history's sampling interval into its
// counters; one updated in place takes the new counters as they came, so that it lacks the
// interval duration when they do.

#include "Quorvane/Communication/Trigger.h"
#include "results/FrameLevelResults.h"

namespace API {

class TriggerBasicResultHistory;

class TriggerBasicResultData : public FrameLevelSample<TriggerBasicResultData, TriggerBasicResultHistory,
                                                       Quorvane::Communication::Trigger::Counters> {
public:
    static constexpr SampleInterval IntervalSource = SampleInterval::Filled;

    // Object name "TriggerBasicResult", below `history` but out of its child list.
    TriggerBasicResultData(TriggerBasicResultHistory& history,
                           const Quorvane::Communication::Trigger::Counters& counters, ResultDataType type,
                           const SamplingInterval& samplingInterval);

    // Replaces every counter by `counters`, as they came; the type stays.
    void update(const Quorvane::Communication::Trigger::Counters& counters) { FrameLevelSample::update(counters); }
};

}  // namespace API
