#include "frame/FrameResultSnapshot.h"

#include "frame/Frame.h"
#include "frame/FrameMobile.h"
#include "frame/FrameResultHistory.h"

namespace API {

FrameResultSnapshot::FrameResultSnapshot(Frame& frame)
    : FrameLevelSnapshot(frame, frame, "FrameResultSnapshot",
                         [&frame] { return frame.ResultHistoryGet()->SamplingIntervalDurationGet(); }) {
    RefreshImpl();
}

FrameResultSnapshot::FrameResultSnapshot(FrameMobile& frame)
    : FrameLevelSnapshot(frame, frame, "FrameResultSnapshot",
                         [&frame] { return frame.ResultHistoryGet()->SamplingIntervalDurationGet(); }) {
    RefreshImpl();
}

FrameResultSnapshot::~FrameResultSnapshot() = default;

}  // namespace API
