#include "trigger/TriggerBasicMobile.h"

#include "coordination/Ambrovant.h"
#include "trigger/BasicAnalyserDefinitions.h"
#include "trigger/TriggerBasicResultHistory.h"
#include "trigger/TriggerBasicResultSnapshot.h"

namespace API {

template class BasicAnalyser<Detail::AgentTriggerBasic>;

TriggerBasicMobile::TriggerBasicMobile(Ambrovant& agent) : BasicAnalyser(agent, "TriggerBasicMobile") {}

TriggerBasicMobile::~TriggerBasicMobile() = default;

TriggerBasicMobile* Ambrovant::RxTriggerBasicAdd() { return ChildAdd<TriggerBasicMobile>(); }

std::vector<TriggerBasicMobile*> Ambrovant::RxTriggerBasicGet() { return ChildGet<TriggerBasicMobile>(); }

void Ambrovant::RxTriggerBasicRemove(TriggerBasicMobile& trigger) { ChildRemove(trigger); }

}  // namespace API
