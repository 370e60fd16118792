/*
 * Fixes the tag type of every latency analyser to the time stamp when it builds TaggedRx.
 */
#include "latency/Latency.h"

namespace API {

Latency::Latency(AbstractObject& parent, const std::string& name) : TaggedRx(parent, name, FrameTagType::TimeStamp) {}

Latency::~Latency() = default;

}  // namespace API
