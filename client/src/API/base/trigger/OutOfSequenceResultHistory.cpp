/*
 * Builds an analyser's history, fetches its first data and empties it on tear-down.
 */
#include "trigger/OutOfSequenceResultHistory.h"

#include "trigger/OutOfSequence.h"

namespace API {

OutOfSequenceResultHistory::OutOfSequenceResultHistory(OutOfSequence& analyser)
    : FrameLevelHistory(analyser, analyser, "OutOfSequenceBasicResultHistory") {
    RefreshOwnData();
}

OutOfSequenceResultHistory::~OutOfSequenceResultHistory() = default;

void OutOfSequenceResultHistory::Finalize() {
    // Samples go before the base tears down the history they belong to.
    Clear();
    FrameLevelHistory::Finalize();
}

}  // namespace API
