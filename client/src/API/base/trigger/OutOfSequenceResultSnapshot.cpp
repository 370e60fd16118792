/*
 * Builds an analyser's snapshot, reads the counters once and publishes them as attributes.
 */
#include "trigger/OutOfSequenceResultSnapshot.h"

#include "trigger/OutOfSequence.h"
#include "trigger/OutOfSequenceResultHistory.h"

namespace API {

OutOfSequenceResultSnapshot::OutOfSequenceResultSnapshot(OutOfSequence& analyser)
    : FrameLevelSnapshot(analyser, analyser, "OutOfSequenceResultSnapshot", HistoryInterval(analyser)) {
    // Runs in the body because the base must already hold its interval source.
    RefreshImpl();
}

OutOfSequenceResultSnapshot::~OutOfSequenceResultSnapshot() = default;

void OutOfSequenceResultSnapshot::RegisterAttributes() {
    FrameLevelSnapshot::RegisterAttributes();
    RegisterOutOfSequenceAttributes(*this);
}

}  // namespace API
