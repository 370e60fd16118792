#include "stream/StreamResultSnapshot.h"

#include "stream/Stream.h"
#include "stream/StreamMobile.h"
#include "stream/StreamResultHistory.h"

namespace API {

StreamResultSnapshot::StreamResultSnapshot(Stream& stream)
    : FrameLevelSnapshot(stream, stream, "StreamResultSnapshot", HistoryInterval(stream)) {
    RefreshImpl();
}

// An endpoint agent's stream fills in nothing: a reply without the interval duration leaves it
// absent, and no history is made for it.
StreamResultSnapshot::StreamResultSnapshot(StreamMobile& stream)
    : FrameLevelSnapshot(stream, stream, "StreamResultSnapshot", SamplingInterval()) {
    RefreshImpl();
}

StreamResultSnapshot::~StreamResultSnapshot() = default;

}  // namespace API
