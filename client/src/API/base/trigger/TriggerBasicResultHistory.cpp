/*
 * Builds the same sampled history for a port's or an agent's trigger, loading it once during
 * construction.
 */
#include "trigger/TriggerBasicResultHistory.h"

#include "trigger/TriggerBasic.h"
#include "trigger/TriggerBasicMobile.h"

namespace API {

TriggerBasicResultHistory::TriggerBasicResultHistory(TriggerBasic& trigger)
    : FrameLevelHistory(trigger, trigger, "TriggerBasicResultHistory") {
    // If this throws, the base is unwound and no history exists.
    RefreshOwnData();
}

TriggerBasicResultHistory::TriggerBasicResultHistory(TriggerBasicMobile& trigger)
    : FrameLevelHistory(trigger, trigger, "TriggerBasicResultHistory") {
    RefreshOwnData();
}

TriggerBasicResultHistory::~TriggerBasicResultHistory() = default;

}  // namespace API
