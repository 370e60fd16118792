#pragma once
// The counters of a latency distribution analyser as of its last refresh: the frame-level
// counters, the latency counters, the range of the buckets with their width and number, the
// frames below and above the range, and the frames per bucket. The analyser makes a new one on
// every request (LatencyDistribution::ResultGet), refreshed once then; see
// results/FrameLevelResults.h for the rest.
//
// The invalid frames and the frames below and above the range read 0 when the server did not
// report them. The snapshot has no interval duration.

#include <vector>

#include "latency/LatencyReadings.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "results/FrameLevelResults.h"

namespace API {

class LatencyDistributionResultSnapshot
    : public FrameLevelSnapshot<LatencyDistributionResultSnapshot,
                                Quorvane::Communication::Latency::Tracker::GetCounters, BucketCounts,
                                Detail::LatencyDistributionReadings<LatencyDistributionResultSnapshot,
                                                                    Detail::AbsentCount::Zero>> {
public:
    static constexpr bool ShowsIntervalDuration = false;

    // Object name "LatencyDistributionResult", below `analyser` (a LatencyDistribution, or a
    // LatencyDistributionMobile of an endpoint agent, over the coordination server's
    // connection); refreshes once (an error leaves the constructor).
    template <class Owner>
    explicit LatencyDistributionResultSnapshot(Owner& analyser)
        : FrameLevelSnapshot(analyser, analyser, "LatencyDistributionResult", SamplingInterval()) {
        RefreshImpl();
    }

    // "Range.Minimum", "Range.Maximum", the latency attributes and the frames above and below the
    // range; the frame-level ones and "Refresh.Timestamp" come with the snapshot's Initialize.
    void RegisterAttributes() override {
        FrameLevelSnapshot::RegisterAttributes();
        RegisterDistributionAttributes(*this, true);
    }

    // The frames per bucket of the last reading.
    const std::vector<long long>& BucketsGet() const noexcept { return DistributionGet().CountsGet(); }
};

}  // namespace API
