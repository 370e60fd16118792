#pragma once
// One sample of a basic latency analyser's history: the analyser's counters, cumulative or over
// one sampling interval. Made and owned by the history (see results/FrameLevelResults.h).
//
// A sample without an interval duration keeps none: IntervalDurationGet then answers the
// history's sampling interval, asked when it is read (the history keeps it once known).

#include "latency/LatencyReadings.h"
#include "Quorvane/Communication/Latency.h"
#include "results/FrameLevelResults.h"

namespace API {

class LatencyBasicResultHistory;

class LatencyBasicResultData
    : public FrameLevelSample<LatencyBasicResultData, LatencyBasicResultHistory,
                              Quorvane::Communication::Latency::Basic::Counters,
                              Detail::LatencyBasicReadings<LatencyBasicResultData>> {
public:
    // Object name "LatencyBasicResult", below `history` but out of its child list.
    LatencyBasicResultData(LatencyBasicResultHistory& history,
                           const Quorvane::Communication::Latency::Basic::Counters& counters, ResultDataType type);

    // Registers "Snapshot.Type" and the latency attributes; the counters come with the sample's Initialize.
    void RegisterAttributes() override;
};

}  // namespace API
