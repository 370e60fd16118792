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

namespace Detail {

struct TriggerHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "Trigger History";
    // A sample without its time stamp goes into an empty list as it came, otherwise with the
    // time stamp 0.
    static constexpr UntimedSample Untimed = UntimedSample::ZeroAdded;
    static constexpr SamplingCache Cache = SamplingCache::KeepAnswer;
    ZEPH_SAMPLING_COMMANDS(Quorvane::Communication::Trigger, GetIntervalBufferLength, SetIntervalBufferLength);
};

}  // namespace Detail

class TriggerBasicResultHistory
    : public FrameLevelHistory<TriggerBasicResultHistory, TriggerBasicResultData,
                               Quorvane::Communication::Trigger::GetHistoryCounters, Detail::TriggerHistoryTraits> {
public:
    // Object name "TriggerBasicResultHistory", below `trigger` (a TriggerBasic, or a
    // TriggerBasicMobile of an endpoint agent, over the coordination server's connection);
    // refreshes once (an error leaves the constructor).
    template <class Owner>
    explicit TriggerBasicResultHistory(Owner& trigger)
        : FrameLevelHistory(trigger, trigger, "TriggerBasicResultHistory") {
        RefreshImpl();
    }
};

}  // namespace API
