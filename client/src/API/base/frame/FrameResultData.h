#pragma once
// One sample of a frame's history: the frame's counters, cumulative or over one sampling
// interval. Made and owned by the history (see FrameLevelResults.h).

#include "Quorvane/Communication/Frame.h"
#include "results/FrameLevelResults.h"

namespace API {

class FrameResultHistory;

class FrameResultData
    : public FrameLevelSample<FrameResultData, FrameResultHistory, Quorvane::Communication::Frame::Counters> {
public:
    // Object name "FrameResultData", below `history` but out of its child list.
    FrameResultData(FrameResultHistory& history, const Quorvane::Communication::Frame::Counters& counters,
                    ResultDataType type, const SamplingInterval& samplingInterval);
    ~FrameResultData() override;

    // Registers "Snapshot.Type" (0 cumulative, 1 interval) and the counters.
    void RegisterAttributes() override;
};

}  // namespace API
