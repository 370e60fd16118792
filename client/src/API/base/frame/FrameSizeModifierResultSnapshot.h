#pragma once
// The counters of the frames sent under a frame's size modifier, as of the last refresh: those
// of a frame's snapshot (FrameLevelResults.h) and the number of frames sent per frame size.
// Made by the modifier on first request (FrameSizeModifier::ResultGet) and refreshed once then;
// refreshed alone or batched with the results of its server. The server keeps these counters
// under the frame's id, which every request names.
//
// A reply without the interval duration takes the sampling interval of the frame's history,
// which this makes when the frame has none yet. The counts per size are read one size at a
// time; a size that the last reply did not name counts 0.

#include "Quorvane/Communication/Commands/Frame.h"
#include "results/FrameLevelResults.h"

namespace API {

class FrameSizeModifier;

class FrameSizeModifierResultSnapshot
    : public FrameLevelSnapshot<FrameSizeModifierResultSnapshot, Quorvane::Communication::Frame::GetFrameSizeModifierResult,
                                SizeCounts, ResultCountersSizeDistribution> {
public:
    // Object name "FrameSizeModifierResult", below `modifier`; refreshes once (an error leaves
    // the constructor).
    explicit FrameSizeModifierResultSnapshot(FrameSizeModifier& modifier);
    ~FrameSizeModifierResultSnapshot() override;

    using FrameLevelSnapshot::PacketCountGet;
    long long PacketCountGet(int size) const override;
    // The server counts no frames outside the modifier's bounds (it sends none): always 0.
    long long PacketCountBelowMinimumGet() const override;
    long long PacketCountAboveMaximumGet() const override;
};

}  // namespace API
