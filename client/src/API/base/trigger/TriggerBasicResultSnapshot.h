#pragma once
// The counters of a basic trigger as of its last refresh: frames and bytes that matched the
// filter, the times of the counters and of the first and last frame, the smallest and largest
// frame, and the sampling interval. Made by the trigger on first request
// (TriggerBasic::ResultGet, TriggerBasicMobile::ResultGet) and refreshed once then; see FrameLevelResults.h for the rest.
//
// A reply without the interval duration takes the sampling interval of the trigger's history,
// which this makes when the trigger has none yet; when that fails, or the map has no room for
// it, the counters of before stay (with the reply's refresh time stamp) and the error leaves.
// Clear leaves an empty reading at time 0 that takes the sampling interval the same way (a
// failure leaves the counters of before at time 0). A batched refresh hands each snapshot its
// record as a refresh alone takes it: one whose map has no room for the interval duration keeps
// its counters of before with the reply's refresh time stamp and raises the map's error, the
// snapshots before it keeping what they took and the later ones their earlier counters.

#include "Quorvane/Communication/Commands/Trigger.h"
#include "results/FrameLevelResults.h"

namespace API {

class TriggerBasicResultSnapshot
    : public FrameLevelSnapshot<TriggerBasicResultSnapshot, Quorvane::Communication::Trigger::GetCounters> {
public:
    static constexpr FillFailure OnFillFailure = FillFailure::KeepsCounters;

    // Object name "TriggerBasicResult", below `trigger` (a TriggerBasic, or a TriggerBasicMobile
    // of an endpoint agent, over the coordination server's connection); refreshes once (an
    // error leaves the constructor).
    template <class Owner>
    explicit TriggerBasicResultSnapshot(Owner& trigger)
        : FrameLevelSnapshot(trigger, trigger, "TriggerBasicResult", HistoryInterval(trigger),
                             SnapshotClear::FilledReading) {
        RefreshImpl();
    }
};

}  // namespace API
