#pragma once
// The counters of one frame of a transmit stream as of its last refresh: frames and bytes sent
// with this frame's content, the times of the counters and of the first and last frame, the
// smallest and largest frame size, and the sampling interval. Made by the frame on first
// request (Frame::ResultGet) and refreshed once then; see FrameLevelResults.h for the rest.
//
// A reply without the interval duration takes the sampling interval of the frame's history,
// which this makes when the frame has none yet; below an endpoint agent's frame the interval
// duration then stays unavailable.

#include "Quorvane/Communication/Commands/Frame.h"
#include "results/FrameLevelResults.h"

namespace API {

class Frame;
class FrameMobile;

class FrameResultSnapshot
    : public FrameLevelSnapshot<FrameResultSnapshot, Quorvane::Communication::Frame::GetCumulativeSnapshot> {
public:
    // Object name "FrameResultSnapshot", below `frame`; refreshes once (an error leaves the
    // constructor).
    explicit FrameResultSnapshot(Frame& frame);
    // The same below a frame of an endpoint agent's stream.
    explicit FrameResultSnapshot(FrameMobile& frame);
    ~FrameResultSnapshot() override;
};

}  // namespace API
