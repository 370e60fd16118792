#include "stream/StreamResultData.h"

#include "stream/StreamResultHistory.h"

namespace API {

StreamResultData::StreamResultData(StreamResultHistory& history, const Quorvane::Communication::Stream::Counters& counters,
                                   ResultDataType type, const SamplingInterval& samplingInterval)
    : FrameLevelSample(history, counters, type, samplingInterval, "StreamResultData") {}

}  // namespace API
