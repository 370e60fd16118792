/*
 * Passes a sample's counters and type to the shared frame-level base and adds the latency readings
 * to the attributes that base registers.
 */
#include "latency/LatencyBasicResultData.h"

#include "latency/LatencyBasicResultHistory.h"

namespace API {

LatencyBasicResultData::LatencyBasicResultData(LatencyBasicResultHistory& history,
                                               const Quorvane::Communication::Latency::Basic::Counters& counters,
                                               ResultDataType type)
    : FrameLevelSample(history, counters, type, "LatencyBasicResult") {}

void LatencyBasicResultData::RegisterAttributes() {
    // The base call has to stay: this override replaces it, and without it "Snapshot.Type" would
    // be missing.
    FrameLevelSample::RegisterAttributes();
    RegisterLatencyAttributes(*this);
}

}  // namespace API
