/*
 * Builds one history sample by passing the history, the counters and the sample type to the shared
 * sample base.
 */
#include "stream/StreamResultData.h"

#include "stream/StreamResultHistory.h"

namespace API {

StreamResultData::StreamResultData(StreamResultHistory& history, const Quorvane::Communication::Stream::Counters& counters,
                                   ResultDataType type)
    : FrameLevelSample(history, counters, type, "StreamResultData") {}

}  // namespace API
