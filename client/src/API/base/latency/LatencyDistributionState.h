#pragma once

#include <utility>

#include "core/ChildObject.h"
#include "latency/LatencyDistribution.h"
#include "latency/LatencyDistributionResultHistory.h"
#include "latency/LatencyDistributionResultSnapshot.h"
#include "Quorvane/Communication/Commands/Latency.h"

namespace API {

// What a latency distribution analyser holds and does alike on a port and on an endpoint agent:
// its range, its result objects and the commands behind them. `Owner` is the analyser, which
// sends on its own connection with its own id.
template <class Owner> class LatencyDistributionState {
    using GetRange = Quorvane::Communication::Latency::Tracker::GetRange;
    using SetRange = Quorvane::Communication::Latency::Tracker::SetRange;
    using Reset = Quorvane::Communication::Latency::Tracker::Reset;
    using GetBucketWidth = Quorvane::Communication::Latency::Tracker::GetBucketWidth;
    using GetBucketCount = Quorvane::Communication::Latency::Tracker::GetBucketCount;

public:
    // The history goes before the snapshot.
    ~LatencyDistributionState() {
        history_.reset();
        snapshot_.reset();
    }

    // Reads the range of a new analyser.
    void ReadRange(const Owner& owner) { range_ = owner.template send<GetRange>(); }
    // Resets the server's counters; nothing local changes.
    void ResultClear(const Owner& owner) const { owner.template send<Reset>(); }
    // A new snapshot, read once; the previous one is released only once the new one exists.
    LatencyDistributionResultSnapshot* ResultGet(Owner& owner) {
        ChildObject<LatencyDistributionResultSnapshot> made(new LatencyDistributionResultSnapshot(owner));
        std::swap(snapshot_, made);  // the previous snapshot goes with `made`
        return snapshot_.Get();
    }
    // Made on first use, then the same object; a failure keeps none.
    LatencyDistributionResultHistory* ResultHistoryGet(Owner& owner) {
        if (!history_)
            history_ = ChildObject<LatencyDistributionResultHistory>(new LatencyDistributionResultHistory(owner));
        return history_.Get();
    }
    // Sends both values as given; keeps them once the server took them.
    void RangeSet(const Owner& owner, long long minimum, long long maximum) {
        owner.template send<SetRange>(minimum, maximum);
        range_ = {minimum, maximum};
    }
    const LatencyDistributionRange& Range() const { return range_; }
    // Asked from the server on every call.
    long long BucketWidthGet(const Owner& owner) const { return owner.template send<GetBucketWidth>(); }
    int BucketCountGet(const Owner& owner) const { return owner.template send<GetBucketCount>(); }

private:
    ChildObject<LatencyDistributionResultSnapshot> snapshot_;
    ChildObject<LatencyDistributionResultHistory> history_;
    LatencyDistributionRange range_{0, 0};
};

}  // namespace API
