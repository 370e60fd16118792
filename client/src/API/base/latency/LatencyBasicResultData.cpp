#include "latency/LatencyBasicResultData.h"

#include "latency/LatencyBasicResultHistory.h"

namespace API {

LatencyBasicResultData::LatencyBasicResultData(LatencyBasicResultHistory& history,
                                               const Quorvane::Communication::Latency::Basic::Counters& counters,
                                               ResultDataType type, const SamplingInterval&)
    : FrameLevelSample(history, counters, type, SamplingInterval(), "LatencyBasicResult"), history_(history) {}

void LatencyBasicResultData::RegisterAttributes() {
    FrameLevelSample::RegisterAttributes();
    RegisterLatencyAttributes(*this);
}

long long LatencyBasicResultData::IntervalDurationGet() const {
    using Id = Quorvane::Communication::Latency::Basic::CounterId;
    if (CountersGet().contains(Id::IntervalDuration)) return FrameLevelSample::IntervalDurationGet();
    return history_.SamplingIntervalDurationGet();
}

}  // namespace API
