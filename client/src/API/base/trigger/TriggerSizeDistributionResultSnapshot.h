#pragma once
// The counters of a frame size distribution trigger as of its last refresh: the frame-level
// counters (no interval duration), the frames below and above the server's size range, and the
// frames counted per size (DistributionSnapshot.h). Made by the trigger on first request
// (TriggerSizeDistribution::ResultGet) and refreshed once then; see FrameLevelResults.h for the
// rest. Nothing is filled in: each reply replaces the whole reading.

#include "Quorvane/Communication/Commands/SizeDistribution.h"
#include "results/FrameLevelResults.h"

namespace API {

class TriggerSizeDistribution;

class TriggerSizeDistributionResultSnapshot
    : public FrameLevelSnapshot<TriggerSizeDistributionResultSnapshot,
                                Quorvane::Communication::SizeDistribution::GetCounters, SizeCounts,
                                ResultCountersSizeDistribution> {
public:
    // Object name "TriggerSizeDistributionResult", below `trigger`; refreshes once (an error
    // leaves the constructor).
    explicit TriggerSizeDistributionResultSnapshot(TriggerSizeDistribution& trigger);
    ~TriggerSizeDistributionResultSnapshot() override;

    // "PacketCount.BelowMinimum" and "PacketCount.AboveMaximum"; the frame-level attributes come
    // with the snapshot's Initialize.
    void RegisterAttributes() override;

    using FrameLevelSnapshot::PacketCountGet;
    // The frames of exactly `size` bytes in the last reading; 0 for a size it did not name.
    long long PacketCountGet(int size) const override;
    long long PacketCountBelowMinimumGet() const override;
    long long PacketCountAboveMaximumGet() const override;
};

}  // namespace API
