#pragma once
// The counters of a basic latency analyser as of its last refresh: the frame-level counters, the
// invalid and valid frames, the minimum, average and maximum latency and the jitter. Made by the
// analyser on first request (LatencyBasic::ResultGet) and refreshed once then; see
// results/FrameLevelResults.h for the rest.
//
// Nothing is filled in: a reply without the interval duration leaves it unavailable (the
// snapshot never makes the analyser's history). Clear leaves no counters at all.

#include "latency/LatencyReadings.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "results/FrameLevelResults.h"

namespace API {

class LatencyBasicResultSnapshot
    : public FrameLevelSnapshot<LatencyBasicResultSnapshot, Quorvane::Communication::Latency::Basic::GetCounters, void,
                                Detail::LatencyBasicReadings<LatencyBasicResultSnapshot>> {
public:
    // Object name "LatencyBasicResultSnapshot", below `analyser` (a LatencyBasic, or a
    // LatencyBasicMobile of an endpoint agent, over the coordination server's connection);
    // refreshes once (an error leaves the constructor).
    template <class Owner>
    explicit LatencyBasicResultSnapshot(Owner& analyser)
        : FrameLevelSnapshot(analyser, analyser, "LatencyBasicResultSnapshot", SamplingInterval()) {
        RefreshImpl();
    }

    // The latency attributes; the frame-level ones and "Refresh.Timestamp" come with the snapshot's
    // Initialize.
    void RegisterAttributes() override {
        FrameLevelSnapshot::RegisterAttributes();
        RegisterLatencyAttributes(*this);
    }
};

}  // namespace API
