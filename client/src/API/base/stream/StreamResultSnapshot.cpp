#include "stream/StreamResultSnapshot.h"

#include "stream/Stream.h"
#include "stream/StreamMobile.h"
#include "stream/StreamResultHistory.h"

namespace API {

StreamResultSnapshot::StreamResultSnapshot(Stream& stream)
    : FrameLevelSnapshot(stream, stream, "StreamResultSnapshot",
                         [&stream] { return stream.ResultHistoryGet()->SamplingIntervalDurationGet(); }) {
    RefreshImpl();
}

StreamResultSnapshot::StreamResultSnapshot(StreamMobile& stream)
    : FrameLevelSnapshot(stream, stream, "StreamResultSnapshot",
                         [&stream] { return stream.ResultHistoryGet()->SamplingIntervalDurationGet(); }) {
    RefreshImpl();
}

StreamResultSnapshot::~StreamResultSnapshot() = default;

}  // namespace API
