#include "frame/FrameResultData.h"

#include <string>

#include "frame/FrameResultHistory.h"

namespace API {

FrameResultData::FrameResultData(FrameResultHistory& history, const Quorvane::Communication::Frame::Counters& counters,
                                 ResultDataType type, const SamplingInterval& samplingInterval)
    : FrameLevelSample(history, counters, type, samplingInterval, "FrameResultData") {}

FrameResultData::~FrameResultData() = default;

void FrameResultData::RegisterAttributes() {
    FrameLevelSample::RegisterAttributes();
    RegisterAttributeGetter("Snapshot.Type", [this] { return std::to_string(static_cast<int>(TypeGet())); });
}

}  // namespace API
