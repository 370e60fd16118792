/*
 * Builds a distribution snapshot for a port or agent analyser, reads counters and buckets during
 * construction and publishes the readings as attributes.
 */
#include "latency/LatencyDistributionResultSnapshot.h"

#include "latency/LatencyDistribution.h"
#include "latency/LatencyDistributionMobile.h"

namespace API {

LatencyDistributionResultSnapshot::LatencyDistributionResultSnapshot(LatencyDistribution& analyser)
    : FrameLevelSnapshot(analyser, analyser, "LatencyDistributionResult", SamplingInterval()) {
    // A failed reading leaves the constructor, so no snapshot without a first reading comes into
    // being.
    RefreshOwnData();
}

LatencyDistributionResultSnapshot::LatencyDistributionResultSnapshot(LatencyDistributionMobile& analyser)
    : FrameLevelSnapshot(analyser, analyser, "LatencyDistributionResult", SamplingInterval()) {
    RefreshOwnData();
}

LatencyDistributionResultSnapshot::~LatencyDistributionResultSnapshot() = default;

void LatencyDistributionResultSnapshot::RegisterAttributes() {
    FrameLevelSnapshot::RegisterAttributes();
    // True adds "Range.Minimum" and "Range.Maximum", which history samples leave out.
    RegisterDistributionAttributes(*this, true);
}

}  // namespace API
