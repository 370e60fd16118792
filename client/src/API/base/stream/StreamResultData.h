#pragma once
// One sample of a transmit stream's history: the stream's counters, cumulative or over one
// sampling interval. Made and owned by the history (see FrameLevelResults.h).
//
// A sample without an interval duration keeps none: IntervalDurationGet then answers the
// history's sampling interval, asked when it is read (the history keeps it once known).

#include "Quorvane/Communication/Stream.h"
#include "results/FrameLevelResults.h"

namespace API {

class StreamResultHistory;

class StreamResultData
    : public FrameLevelSample<StreamResultData, StreamResultHistory, Quorvane::Communication::Stream::Counters> {
public:
    // Object name "StreamResultData", below `history` but out of its child list.
    StreamResultData(StreamResultHistory& history, const Quorvane::Communication::Stream::Counters& counters,
                     ResultDataType type);
};

}  // namespace API
