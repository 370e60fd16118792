#include "latency/LatencyBasicMobile.h"

#include "coordination/Ambrovant.h"
#include "latency/LatencyBasicResultHistory.h"
#include "latency/LatencyBasicResultSnapshot.h"
#include "trigger/BasicAnalyserDefinitions.h"

namespace API {

template class BasicAnalyser<Detail::AgentLatencyBasic>;

LatencyBasicMobile::LatencyBasicMobile(Ambrovant& agent) : BasicAnalyser(agent, "LatencyBasicMobile") {}

LatencyBasicMobile::~LatencyBasicMobile() = default;

LatencyBasicMobile* Ambrovant::RxLatencyBasicAdd() { return ChildAdd<LatencyBasicMobile>(); }

std::vector<LatencyBasicMobile*> Ambrovant::RxLatencyBasicGet() { return ChildGet<LatencyBasicMobile>(); }

void Ambrovant::RxLatencyBasicRemove(LatencyBasicMobile& analyser) { ChildRemove(analyser); }

}  // namespace API
