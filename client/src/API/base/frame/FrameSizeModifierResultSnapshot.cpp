/*
 * Binds the shared frame-level snapshot to a size modifier: the modifier becomes the parent, its
 * frame the source of the counters, and the first refresh runs during construction.
 */
#include "frame/FrameSizeModifierResultSnapshot.h"

#include "frame/Frame.h"
#include "frame/FrameResultHistory.h"
#include "frame/FrameSizeModifier.h"

namespace API {

// The lambda holds a reference to the frame, so the frame must outlive this snapshot. It looks the
// history up when called, so a history interval changed later is still seen.
FrameSizeModifierResultSnapshot::FrameSizeModifierResultSnapshot(FrameSizeModifier& modifier)
    : FrameLevelSnapshot(modifier, modifier.FrameGet(), "FrameSizeModifierResult",
                         [&frame = modifier.FrameGet()] { return frame.ResultHistoryGet()->SamplingIntervalDurationGet(); }) {
    RefreshImpl();
}

FrameSizeModifierResultSnapshot::~FrameSizeModifierResultSnapshot() = default;

long long FrameSizeModifierResultSnapshot::PacketCountGet(int size) const { return DistributionGet().CountGet(size); }

long long FrameSizeModifierResultSnapshot::PacketCountBelowMinimumGet() const { return 0; }

long long FrameSizeModifierResultSnapshot::PacketCountAboveMaximumGet() const { return 0; }

}  // namespace API
