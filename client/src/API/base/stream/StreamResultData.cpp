#include "stream/StreamResultData.h"

#include "stream/StreamResultHistory.h"

namespace API {

StreamResultData::StreamResultData(StreamResultHistory& history, const Quorvane::Communication::Stream::Counters& counters,
                                   ResultDataType type, const SamplingInterval& samplingInterval)
    : FrameLevelSample(history, counters, type, samplingInterval, "StreamResultData") {}

StreamResultData::~StreamResultData() = default;

void StreamResultData::RegisterAttributes() {
    FrameLevelSample::RegisterAttributes();
    RegisterAttribute("Snapshot.Type", &StreamResultData::TypeGet);
}

}  // namespace API
