#include "frame/FrameResultData.h"

#include "frame/FrameResultHistory.h"

namespace API {

FrameResultData::FrameResultData(FrameResultHistory& history, const Quorvane::Communication::Frame::Counters& counters,
                                 ResultDataType type, const SamplingInterval& samplingInterval)
    : FrameLevelSample(history, counters, type, samplingInterval, "FrameResultData") {}

}  // namespace API
