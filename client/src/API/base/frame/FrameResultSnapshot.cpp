#include "frame/FrameResultSnapshot.h"

#include "frame/Frame.h"
#include "frame/FrameMobile.h"
#include "frame/FrameResultHistory.h"

namespace API {

FrameResultSnapshot::FrameResultSnapshot(Frame& frame)
    : FrameLevelSnapshot(frame, frame, "FrameResultSnapshot", HistoryInterval(frame)) {
    RefreshImpl();
}

// An endpoint agent's frame reports its interval duration or none: a reply without one leaves
// it unavailable, and nothing is asked of the frame's history.
FrameResultSnapshot::FrameResultSnapshot(FrameMobile& frame)
    : FrameLevelSnapshot(frame, frame, "FrameResultSnapshot", SamplingInterval()) {
    RefreshImpl();
}

FrameResultSnapshot::~FrameResultSnapshot() = default;

}  // namespace API
