/*
 * Builds the history below a traffic port's or an agent's frame alike, passing the frame for both
 * base arguments, and refreshes before construction ends.
 */
#include "frame/FrameResultHistory.h"

#include "frame/Frame.h"
#include "frame/FrameMobile.h"

namespace API {

FrameResultHistory::FrameResultHistory(Frame& frame) : FrameLevelHistory(frame, frame, "FrameResultHistory") {
    RefreshOwnData();
}

FrameResultHistory::FrameResultHistory(FrameMobile& frame) : FrameLevelHistory(frame, frame, "FrameResultHistory") {
    RefreshOwnData();
}

FrameResultHistory::~FrameResultHistory() = default;

}  // namespace API
