/*
 * Leaves the work to FrameCommon; StreamGet never gives null, as stream_ is a reference.
 */
#include "frame/FrameMobile.h"

#include "stream/StreamMobile.h"

namespace API {

FrameMobile::FrameMobile(StreamMobile& stream) : FrameCommon(stream) {}

FrameMobile::~FrameMobile() = default;

StreamMobile* FrameMobile::StreamGet() { return &stream_; }

}  // namespace API
