#include "stream/StreamResultHistory.h"

#include "stream/Stream.h"
#include "stream/StreamMobile.h"

namespace API {

StreamResultHistory::StreamResultHistory(Stream& stream) : FrameLevelHistory(stream, stream, "StreamResultHistory") {
    RefreshImpl();
}

StreamResultHistory::StreamResultHistory(StreamMobile& stream)
    : FrameLevelHistory(stream, stream, "StreamResultHistory") {
    RefreshImpl();
}

StreamResultHistory::~StreamResultHistory() = default;

}  // namespace API
