#pragma once
// A latency distribution analyser's counters and frames per bucket, sampled by the server at a
// fixed interval, with the server's sampling settings. Made by the analyser on first request
// (LatencyDistribution::ResultHistoryGet) and refreshed once then; see
// results/FrameLevelResults.h for the rest.
//
// The server's reply carries, beside each list of counter maps, one list of bucket counts per
// map: the k-th bucket list of a kind belongs to the k-th map of that kind. A reply with fewer
// bucket lists than maps of a kind raises std::out_of_range (checked map by map as the merge
// goes, cumulative maps first, before each map's time stamp) and is taken not at all; bucket
// lists beyond the maps are ignored.
//
// The completed lists leave out the newest sample of their kind, the one the server still fills.
// The analyser's ResultClear leaves the samples alone; Clear and a new sampling interval drop them.

#include <cstddef>
#include <vector>

#include "latency/LatencyDistributionResultData.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "results/CachedSampling.h"
#include "results/FrameLevelResults.h"

namespace API {

namespace Detail {

struct LatencyDistributionHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "LatencyDistribution History";
    static constexpr SamplingCache Cache = SamplingCache::KeepAnswer;
    static constexpr UntimedSample Untimed = UntimedSample::RefusedUnlessFirst;
    ZEPH_SAMPLING_COMMANDS(Quorvane::Communication::Latency::Tracker, GetIntervalBufferLength, SetIntervalBufferLength);
};

}  // namespace Detail

class LatencyDistributionResultHistory
    : public FrameLevelHistory<LatencyDistributionResultHistory, LatencyDistributionResultData,
                               Quorvane::Communication::Latency::Tracker::GetHistoryCounters,
                               Detail::LatencyDistributionHistoryTraits> {
public:
    using Record = Quorvane::Communication::Latency::Tracker::ResultHistory;

    // Object name "LatencyDistributionResultHistory", below `analyser` (a LatencyDistribution,
    // or a LatencyDistributionMobile of an endpoint agent, over the coordination server's
    // connection); refreshes once (an error leaves the constructor).
    template <class Owner>
    explicit LatencyDistributionResultHistory(Owner& analyser)
        : FrameLevelHistory(analyser, analyser, "LatencyDistributionResultHistory") {
        RefreshImpl();
    }

    // The samples of each list without its newest one; empty for a list of at most one sample.
    std::vector<LatencyDistributionResultData*> CumulativeCompletedGet() const;
    std::vector<LatencyDistributionResultData*> IntervalCompletedGet() const;

    // Raises std::out_of_range for map `index` of the record's list `type` when that list's
    // kind has no bucket list `index`.
    static constexpr bool ChecksRecord = true;
    static void CheckRecord(const Record& record, ResultDataType type, std::size_t index);
    // The sample of map `index` of the record's list of `type` (its counters `counters`), with
    // that map's bucket list; and a held sample that takes them.
    static constexpr bool MakesSamples = true;
    static LatencyDistributionResultData* MakeSample(LatencyDistributionResultHistory& history, const Record& record,
                                                     ResultDataType type, std::size_t index,
                                                     Quorvane::Communication::Latency::Tracker::Counters counters);
    static void UpdateSample(LatencyDistributionResultData& held, const Record& record, ResultDataType type,
                             std::size_t index, Quorvane::Communication::Latency::Tracker::Counters counters);
};

}  // namespace API
