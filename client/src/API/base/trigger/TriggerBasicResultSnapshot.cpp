/*
 * Builds the counter snapshot for either kind of basic trigger, giving the base a way to ask for
 * the sampling interval before the first refresh runs.
 */
#include "trigger/TriggerBasicResultSnapshot.h"

#include "trigger/TriggerBasic.h"
#include "trigger/TriggerBasicMobile.h"
#include "trigger/TriggerBasicResultHistory.h"

namespace API {

// The lambda holds a reference to the trigger, not an interval, so the history is reached only
// when the base calls it.
TriggerBasicResultSnapshot::TriggerBasicResultSnapshot(TriggerBasic& trigger)
    : FrameLevelSnapshot(trigger, trigger, "TriggerBasicResult",
                         [&trigger] { return trigger.ResultHistoryGet()->SamplingIntervalDurationGet(); },
                         SnapshotClear::FilledReading) {
    RefreshOwnData();
}

TriggerBasicResultSnapshot::TriggerBasicResultSnapshot(TriggerBasicMobile& trigger)
    : FrameLevelSnapshot(trigger, trigger, "TriggerBasicResult",
                         [&trigger] { return trigger.ResultHistoryGet()->SamplingIntervalDurationGet(); },
                         SnapshotClear::FilledReading) {
    RefreshOwnData();
}

TriggerBasicResultSnapshot::~TriggerBasicResultSnapshot() = default;

}  // namespace API
