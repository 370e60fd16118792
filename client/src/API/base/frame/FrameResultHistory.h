#pragma once
// The counters of one frame of a transmit stream sampled by the server at a fixed interval,
// with the server's sampling settings. Made by the frame on first request
// (Frame::ResultHistoryGet), or by its snapshot when that needs the sampling interval, and
// refreshed once then; see FrameLevelResults.h for the rest.

#include "frame/FrameResultData.h"
#include "Quorvane/Communication/Commands/Frame.h"
#include "results/FrameLevelResults.h"

namespace API {

class Frame;
class FrameMobile;

namespace Detail {

struct FrameHistoryTraits {
    static constexpr const char* LogName = "Frame History";
    using GetIntervalDuration = Quorvane::Communication::Frame::GetIntervalDuration;
    using SetIntervalDuration = Quorvane::Communication::Frame::SetIntervalDuration;
    using GetIntervalCount = Quorvane::Communication::Frame::GetIntervalBufferLength;
    using SetIntervalCount = Quorvane::Communication::Frame::SetIntervalBufferLength;
};

}  // namespace Detail

class FrameResultHistory
    : public FrameLevelHistory<FrameResultHistory, FrameResultData, Quorvane::Communication::Frame::GetHistoryCounters,
                               Detail::FrameHistoryTraits> {
public:
    // Object name "FrameResultHistory", below `frame`; refreshes once (an error leaves the
    // constructor).
    explicit FrameResultHistory(Frame& frame);
    // The same below a frame of an endpoint agent's stream.
    explicit FrameResultHistory(FrameMobile& frame);
    ~FrameResultHistory() override;
};

}  // namespace API
