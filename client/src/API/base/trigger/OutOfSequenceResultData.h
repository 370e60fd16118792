#pragma once
// One sample of an out-of-sequence analyser's history: the analyser's counters, cumulative or
// over one sampling interval. Made and owned by the history (see FrameLevelResults.h).
//
// A sample without an interval duration keeps none: IntervalDurationGet then answers the
// history's sampling interval, asked when it is read (the history keeps it once known).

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
    // Object name "OutOfSequenceResultData", below `history` but out of its child list.
    OutOfSequenceResultData(OutOfSequenceResultHistory& history,
                            const Quorvane::Communication::OutOfSequence::Counters& counters, ResultDataType type);

    // Registers "Snapshot.Type" and the out-of-sequence counts; the counters come with the
    // sample's Initialize.
    void RegisterAttributes() override;
};

}  // namespace API
