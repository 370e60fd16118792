/*
 * Builds a basic latency history for either kind of analyser, fills it during construction and
 * drops its samples when it is finalized.
 */
#include "latency/LatencyBasicResultHistory.h"

#include "latency/LatencyBasic.h"
#include "latency/LatencyBasicMobile.h"

namespace API {

LatencyBasicResultHistory::LatencyBasicResultHistory(LatencyBasic& analyser)
    : FrameLevelHistory(analyser, analyser, "LatencyBasicResultHistory") {
    // An exception here ends construction, so no half-filled history is left behind.
    RefreshOwnData();
}

LatencyBasicResultHistory::LatencyBasicResultHistory(LatencyBasicMobile& analyser)
    : FrameLevelHistory(analyser, analyser, "LatencyBasicResultHistory") {
    RefreshOwnData();
}

LatencyBasicResultHistory::~LatencyBasicResultHistory() = default;

void LatencyBasicResultHistory::Finalize() {
    // Samples refer to this history, so they go before the base tears it down.
    Clear();
    FrameLevelHistory::Finalize();
}

}  // namespace API
