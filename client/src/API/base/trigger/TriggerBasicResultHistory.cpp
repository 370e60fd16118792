#include "trigger/TriggerBasicResultHistory.h"

#include "trigger/TriggerBasic.h"

namespace API {

TriggerBasicResultHistory::TriggerBasicResultHistory(TriggerBasic& trigger)
    : FrameLevelHistory(trigger, trigger, "TriggerBasicResultHistory") {
    RefreshImpl();
}

TriggerBasicResultHistory::~TriggerBasicResultHistory() = default;

}  // namespace API
