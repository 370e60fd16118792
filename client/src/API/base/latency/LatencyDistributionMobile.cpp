/*
 * Builds the endpoint agent's distribution analyser; the DistributionAnalyser constructor creates
 * the server object and reads its range.
 */
#include "latency/LatencyDistributionMobile.h"

#include "coordination/Ambrovant.h"

namespace API {

LatencyDistributionMobile::LatencyDistributionMobile(Ambrovant& agent)
    : DistributionAnalyser(agent, "LatencyDistributionMobile") {}

LatencyDistributionMobile::~LatencyDistributionMobile() = default;

}  // namespace API
