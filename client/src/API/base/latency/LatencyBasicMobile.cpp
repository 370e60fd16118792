/*
 * Builds the endpoint agent's basic latency analyser on the same BasicAnalyser template as the
 * port's, with the agent as owner.
 */
#include "latency/LatencyBasicMobile.h"

#include "coordination/Ambrovant.h"
#include "latency/LatencyBasicResultHistory.h"
#include "latency/LatencyBasicResultSnapshot.h"
#include "trigger/BasicAnalyserDefinitions.h"

namespace API {

// A separate instantiation from the port's, because the traits differ in owner and filter; it
// needs both result classes complete.
template class BasicAnalyser<Detail::AgentLatencyBasic>;

LatencyBasicMobile::LatencyBasicMobile(Ambrovant& agent) : BasicAnalyser(agent, "LatencyBasicMobile") {}

LatencyBasicMobile::~LatencyBasicMobile() = default;

}  // namespace API
