/*
 * Builds the counter history for either kind of stream and refreshes it during construction, so an
 * error there leaves no history object.
 */
#include "stream/StreamResultHistory.h"

#include "stream/Stream.h"
#include "stream/StreamMobile.h"

namespace API {

StreamResultHistory::StreamResultHistory(Stream& stream) : FrameLevelHistory(stream, stream, "StreamResultHistory") {
    RefreshOwnData();
}

StreamResultHistory::StreamResultHistory(StreamMobile& stream)
    : FrameLevelHistory(stream, stream, "StreamResultHistory") {
    RefreshOwnData();
}

StreamResultHistory::~StreamResultHistory() = default;

}  // namespace API
