#pragma once
// One sample of a frame's history: the frame's counters, cumulative or over one sampling
// interval. Made and owned by the history (see FrameLevelResults.h).
//
// A sample without an interval duration keeps none: IntervalDurationGet then answers the
// history's sampling interval, asked when it is read (the history keeps it once known).

#include <string>

#include "Quorvane/Communication/Frame.h"
#include "results/FrameLevelResults.h"

namespace API {

class FrameResultHistory;

class FrameResultData
    : public FrameLevelSample<FrameResultData, FrameResultHistory, Quorvane::Communication::Frame::Counters> {
public:
    // Object name "FrameResultData", below `history` but out of its child list.
    FrameResultData(FrameResultHistory& history, const Quorvane::Communication::Frame::Counters& counters,
                    ResultDataType type);

    // "Snapshot.Type" as a number: 0 cumulative, 1 interval.
    static std::string TypeText(ResultDataType type) { return std::to_string(static_cast<int>(type)); }
};

}  // namespace API
