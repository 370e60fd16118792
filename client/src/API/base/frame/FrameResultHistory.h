#pragma once
// The counters of one frame of a transmit stream sampled by the server at a fixed interval,
// with the server's sampling settings. Made by the frame on first request
// (Frame::ResultHistoryGet), or by its snapshot when that needs the sampling interval, and
// refreshed once then; see FrameLevelResults.h for the rest.

#include "frame/FrameResultData.h"
#include "Quorvane/Communication/Commands/Frame.h"
#include "results/FrameLevelResults.h"

namespace API {

namespace Detail {

struct FrameHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "Frame History";
    // A sample without its time stamp goes into an empty list as it came, otherwise with the
    // time stamp 0.
    static constexpr UntimedSample Untimed = UntimedSample::ZeroAdded;
    ZEPH_SAMPLING_COMMANDS(Quorvane::Communication::Frame, GetIntervalBufferLength, SetIntervalBufferLength);
};

}  // namespace Detail

class FrameResultHistory
    : public FrameLevelHistory<FrameResultHistory, FrameResultData, Quorvane::Communication::Frame::GetHistoryCounters,
                               Detail::FrameHistoryTraits> {
public:
    // Object name "FrameResultHistory", below `frame` (a Frame, or a FrameMobile of an endpoint
    // agent's stream); refreshes once (an error leaves the constructor).
    template <class Owner>
    explicit FrameResultHistory(Owner& frame) : FrameLevelHistory(frame, frame, "FrameResultHistory") {
        RefreshImpl();
    }
};

}  // namespace API
