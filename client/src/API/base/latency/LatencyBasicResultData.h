#pragma once
// One sample of a basic latency analyser's history: the analyser's counters, cumulative or over
// one sampling interval. Made and owned by the history (see results/FrameLevelResults.h).
//
// A sample without an interval duration keeps none: IntervalDurationGet then answers the
// history's sampling interval, asked on every call (the history keeps it once known).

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
    // A sample without an interval duration takes no sampling interval (see above): the history
    // asks none for it.
    static constexpr bool TakesSamplingInterval = false;

    // Object name "LatencyBasicResult", below `history` but out of its child list. The history's
    // sampling interval is not taken here (see above).
    LatencyBasicResultData(LatencyBasicResultHistory& history,
                           const Quorvane::Communication::Latency::Basic::Counters& counters, ResultDataType type,
                           const SamplingInterval& samplingInterval);

    // Registers "Snapshot.Type" and the latency attributes; the counters come with the sample's Initialize.
    void RegisterAttributes() override;

    // The sample's interval duration, else the history's sampling interval.
    long long IntervalDurationGet() const;

private:
    LatencyBasicResultHistory& history_;
};

}  // namespace API
