#pragma once
// A basic latency analyser's counters sampled by the server at a fixed interval, with the
// server's sampling settings. Made by the analyser on first request
// (LatencyBasic::ResultHistoryGet) and refreshed once then; see results/FrameLevelResults.h for
// the rest.
//
// The sampling settings are kept once the server gave or took them, whatever the value. The
// samples go when the history is finalized, cleared, or the analyser's counters are cleared.

#include "latency/LatencyBasicResultData.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "results/CachedSampling.h"
#include "results/FrameLevelResults.h"

namespace API {

namespace Detail {

struct LatencyBasicHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "LatencyBasic History";
    // A sample without its time stamp goes into an empty list as it came, otherwise with the
    // time stamp 0.
    static constexpr UntimedSample Untimed = UntimedSample::ZeroAdded;
    static constexpr SamplingCache Cache = SamplingCache::KeepAnswer;
    ZEPH_SAMPLING_COMMANDS(Quorvane::Communication::Latency::Basic, GetIntervalBufferLength, SetIntervalBufferLength);
};

}  // namespace Detail

class LatencyBasicResultHistory
    : public FrameLevelHistory<LatencyBasicResultHistory, LatencyBasicResultData,
                               Quorvane::Communication::Latency::Basic::GetHistoryCounters,
                               Detail::LatencyBasicHistoryTraits> {
public:
    // Object name "LatencyBasicResultHistory", below `analyser` (a LatencyBasic, or a
    // LatencyBasicMobile of an endpoint agent, over the coordination server's connection);
    // refreshes once (an error leaves the constructor).
    template <class Owner>
    explicit LatencyBasicResultHistory(Owner& analyser)
        : FrameLevelHistory(analyser, analyser, "LatencyBasicResultHistory") {
        RefreshImpl();
    }
};

}  // namespace API
