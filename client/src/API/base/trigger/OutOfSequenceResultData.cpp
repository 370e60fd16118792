#include "trigger/OutOfSequenceResultData.h"

#include "trigger/OutOfSequenceResultHistory.h"

namespace API {

OutOfSequenceResultData::OutOfSequenceResultData(OutOfSequenceResultHistory& history,
                                                 const Quorvane::Communication::OutOfSequence::Counters& counters,
                                                 ResultDataType type, const SamplingInterval&)
    : FrameLevelSample(history, counters, type, SamplingInterval(), "OutOfSequenceResultData"), history_(history) {}

void OutOfSequenceResultData::RegisterAttributes() {
    FrameLevelSample::RegisterAttributes();
    RegisterOutOfSequenceAttributes(*this);
}

long long OutOfSequenceResultData::IntervalDurationGet() const {
    using Id = Quorvane::Communication::OutOfSequence::CounterId;
    if (CountersGet().contains(Id::IntervalDuration)) return FrameLevelSample::IntervalDurationGet();
    return history_.SamplingIntervalDurationGet();
}

}  // namespace API
