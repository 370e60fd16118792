/*
 * Emits the shared analyser code for triggers owned by an endpoint agent; construction hands the
 * agent to the base as owner.
 */
#include "trigger/TriggerBasicMobile.h"

#include "coordination/Ambrovant.h"
#include "trigger/BasicAnalyserDefinitions.h"
#include "trigger/TriggerBasicResultHistory.h"
#include "trigger/TriggerBasicResultSnapshot.h"

namespace API {

template class BasicAnalyser<Detail::AgentTriggerBasic>;

TriggerBasicMobile::TriggerBasicMobile(Ambrovant& agent) : BasicAnalyser(agent, "TriggerBasicMobile") {}

TriggerBasicMobile::~TriggerBasicMobile() = default;

}  // namespace API
