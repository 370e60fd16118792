/*
 * Hands one set of counters, with its type and object name, to FrameLevelSample, adding no state.
 */
#include "frame/FrameResultData.h"

#include "frame/FrameResultHistory.h"

namespace API {

FrameResultData::FrameResultData(FrameResultHistory& history, const Quorvane::Communication::Frame::Counters& counters,
                                 ResultDataType type)
    : FrameLevelSample(history, counters, type, "FrameResultData") {}

}  // namespace API
