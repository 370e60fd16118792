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

class LatencyBasic;
class LatencyBasicMobile;

namespace Detail {

struct LatencyBasicHistoryTraits {
    static constexpr const char* LogName = "LatencyBasic History";
    static constexpr SamplingCache Cache = SamplingCache::KeepAnswer;
    using GetIntervalDuration = Quorvane::Communication::Latency::Basic::GetIntervalDuration;
    using SetIntervalDuration = Quorvane::Communication::Latency::Basic::SetIntervalDuration;
    using GetIntervalCount = Quorvane::Communication::Latency::Basic::GetIntervalBufferLength;
    using SetIntervalCount = Quorvane::Communication::Latency::Basic::SetIntervalBufferLength;
};

}  // namespace Detail

class LatencyBasicResultHistory
    : public FrameLevelHistory<LatencyBasicResultHistory, LatencyBasicResultData,
                               Quorvane::Communication::Latency::Basic::GetHistoryCounters,
                               Detail::LatencyBasicHistoryTraits> {
public:
    // Object name "LatencyBasicResultHistory", below `analyser`; refreshes once (an error leaves
    // the constructor).
    explicit LatencyBasicResultHistory(LatencyBasic& analyser);
    // The same for an endpoint agent's analyser, over the coordination server's connection.
    explicit LatencyBasicResultHistory(LatencyBasicMobile& analyser);
    ~LatencyBasicResultHistory() override;

    // Releases every sample, then the object core's Finalize; sends nothing.
    void Finalize() override;
};

}  // namespace API
