/*
 * Passes one set of counters to the sample base and adds the out-of-sequence counts to its
 * attributes.
 */
#include "trigger/OutOfSequenceResultData.h"

#include "trigger/OutOfSequenceResultHistory.h"

namespace API {

OutOfSequenceResultData::OutOfSequenceResultData(OutOfSequenceResultHistory& history,
                                                 const Quorvane::Communication::OutOfSequence::Counters& counters,
                                                 ResultDataType type)
    : FrameLevelSample(history, counters, type, "OutOfSequenceResultData") {}

void OutOfSequenceResultData::RegisterAttributes() {
    FrameLevelSample::RegisterAttributes();
    // The registered readers point at this sample and read its counters when asked.
    RegisterOutOfSequenceAttributes(*this);
}

}  // namespace API
