#pragma once
// One sample of an out-of-sequence analyser's history: the analyser's counters, cumulative or
// over one sampling interval. Made and owned by the history (see FrameLevelResults.h).
//
// A sample without an interval duration keeps none: IntervalDurationGet then answers the
// history's sampling interval, asked on every call (the history keeps it once known).

#include "Quorvane/Communication/OutOfSequence.h"
#include "results/FrameLevelResults.h"
#include "trigger/OutOfSequenceReadings.h"

namespace API {

class OutOfSequenceResultHistory;

class OutOfSequenceResultData
    : public FrameLevelSample<OutOfSequenceResultData, OutOfSequenceResultHistory,
                              Quorvane::Communication::OutOfSequence::Counters,
                              Detail::OutOfSequenceReadings<OutOfSequenceResultData>> {
public:
    // A sample without an interval duration takes no sampling interval (see above): the history
    // asks none for it.
    static constexpr bool TakesSamplingInterval = false;

    // Object name "OutOfSequenceResultData", below `history` but out of its child list. The
    // history's sampling interval is not taken here (see above).
    OutOfSequenceResultData(OutOfSequenceResultHistory& history,
                            const Quorvane::Communication::OutOfSequence::Counters& counters, ResultDataType type,
                            const SamplingInterval& samplingInterval);

    // Registers "Snapshot.Type" and the out-of-sequence counts; the counters come with the
    // sample's Initialize.
    void RegisterAttributes() override;

    // The sample's interval duration, else the history's sampling interval.
    long long IntervalDurationGet() const;

private:
    OutOfSequenceResultHistory& history_;
};

}  // namespace API
