/*
 * Builds a basic latency snapshot for a port or agent analyser, reads the counters during
 * construction and publishes them as attributes.
 */
#include "latency/LatencyBasicResultSnapshot.h"

#include "latency/LatencyBasic.h"
#include "latency/LatencyBasicMobile.h"

namespace API {

LatencyBasicResultSnapshot::LatencyBasicResultSnapshot(LatencyBasic& analyser)
    : FrameLevelSnapshot(analyser, analyser, "LatencyBasicResultSnapshot", SamplingInterval()) {
    // Runs after the base is built, since the reading is stored there; an exception leaves no
    // snapshot.
    RefreshOwnData();
}

LatencyBasicResultSnapshot::LatencyBasicResultSnapshot(LatencyBasicMobile& analyser)
    : FrameLevelSnapshot(analyser, analyser, "LatencyBasicResultSnapshot", SamplingInterval()) {
    RefreshOwnData();
}

LatencyBasicResultSnapshot::~LatencyBasicResultSnapshot() = default;

void LatencyBasicResultSnapshot::RegisterAttributes() {
    // Keeps the frame-level attributes, which this override would otherwise hide.
    FrameLevelSnapshot::RegisterAttributes();
    RegisterLatencyAttributes(*this);
}

}  // namespace API
