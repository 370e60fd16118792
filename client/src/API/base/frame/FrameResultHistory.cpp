#include "frame/FrameResultHistory.h"

#include "frame/Frame.h"

namespace API {

FrameResultHistory::FrameResultHistory(Frame& frame) : FrameLevelHistory(frame, frame, "FrameResultHistory") {
    RefreshImpl();
}

FrameResultHistory::~FrameResultHistory() = default;

}  // namespace API
