#pragma once
// A basic trigger's counters sampled by the server at a fixed interval, with the server's
// sampling settings. Made by the trigger on first request (TriggerBasic::ResultHistoryGet), or
// by its snapshot when that needs the sampling interval, and refreshed once then; see
// FrameLevelResults.h for the rest.
//
// The sampling settings are kept once the server gave or took them, whatever the value (-1
// included), for the life of the history.

#include "Quorvane/Communication/Commands/Trigger.h"
#include "results/CachedSampling.h"
#include "results/FrameLevelResults.h"
#include "trigger/TriggerBasicResultData.h"

namespace API {

class TriggerBasic;
class TriggerBasicMobile;

namespace Detail {

struct TriggerHistoryTraits {
    static constexpr const char* LogName = "Trigger History";
    static constexpr SamplingCache Cache = SamplingCache::KeepAnswer;
    using GetIntervalDuration = Quorvane::Communication::Trigger::GetIntervalDuration;
    using SetIntervalDuration = Quorvane::Communication::Trigger::SetIntervalDuration;
    using GetIntervalCount = Quorvane::Communication::Trigger::GetIntervalBufferLength;
    using SetIntervalCount = Quorvane::Communication::Trigger::SetIntervalBufferLength;
};

}  // namespace Detail

class TriggerBasicResultHistory
    : public FrameLevelHistory<TriggerBasicResultHistory, TriggerBasicResultData,
                               Quorvane::Communication::Trigger::GetHistoryCounters, Detail::TriggerHistoryTraits> {
public:
    // Object name "TriggerBasicResultHistory", below `trigger`; refreshes once (an error leaves
    // the constructor).
    explicit TriggerBasicResultHistory(TriggerBasic& trigger);
    // The same for an endpoint agent's trigger, over the coordination server's connection.
    explicit TriggerBasicResultHistory(TriggerBasicMobile& trigger);
    ~TriggerBasicResultHistory() override;
};

}  // namespace API
