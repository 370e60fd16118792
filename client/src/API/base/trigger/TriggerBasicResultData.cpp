/*
 * Builds one history sample by passing the counters, their type and the sampling interval on to
 * FrameLevelSample, which does the work under a fixed object name.
 */
#include "trigger/TriggerBasicResultData.h"

#include "trigger/TriggerBasicResultHistory.h"

namespace API {

TriggerBasicResultData::TriggerBasicResultData(TriggerBasicResultHistory& history,
                                               const Quorvane::Communication::Trigger::Counters& counters,
                                               ResultDataType type, const SamplingInterval& samplingInterval)
    : FrameLevelSample(history, counters, type, samplingInterval, "TriggerBasicResult") {}

}  // namespace API
