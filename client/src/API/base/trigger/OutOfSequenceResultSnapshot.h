#pragma once
// The counters of an out-of-sequence analyser as of its last refresh: the frame-level counters,
// and the frames out of sequence, with an invalid tag and valid, the missing sequence numbers
// and the largest run of them. Made by the analyser on first request (OutOfSequence::ResultGet)
// and refreshed once then; see FrameLevelResults.h for the rest.
//
// A reply without the interval duration takes the sampling interval of the analyser's history,
// which this makes when the analyser has none yet. Clear leaves no counters at all.

#include "Quorvane/Communication/Commands/OutOfSequence.h"
#include "results/FrameLevelResults.h"
#include "trigger/OutOfSequenceReadings.h"

namespace API {

class OutOfSequence;
class OutOfSequenceResultSnapshot;

class OutOfSequenceResultSnapshot
    : public FrameLevelSnapshot<OutOfSequenceResultSnapshot, Quorvane::Communication::OutOfSequence::GetCounters, void,
                                Detail::OutOfSequenceReadings<OutOfSequenceResultSnapshot>> {
public:
    // Object name "OutOfSequenceResultSnapshot", below `analyser`; refreshes once (an error
    // leaves the constructor).
    explicit OutOfSequenceResultSnapshot(OutOfSequence& analyser);
    ~OutOfSequenceResultSnapshot() override;

    // The out-of-sequence counts; the frame-level attributes and "Refresh.Timestamp" come with the
    // snapshot's Initialize.
    void RegisterAttributes() override;
};

}  // namespace API
