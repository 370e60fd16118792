#pragma once
// The counters of a transmit stream as of its last refresh: frames and bytes sent, the times
// of the counters and of the first and last frame, the smallest and largest frame size, and the
// sampling interval. Made by the stream on first request (Stream::ResultGet) and refreshed once
// then; see FrameLevelResults.h for the rest.
//
// A reply without the interval duration takes the sampling interval of the stream's history,
// which this makes when the stream has none yet; for a stream of an endpoint agent the interval
// duration stays absent.

#include "Quorvane/Communication/Commands/Stream.h"
#include "results/FrameLevelResults.h"

namespace API {

class Stream;
class StreamMobile;

class StreamResultSnapshot
    : public FrameLevelSnapshot<StreamResultSnapshot, Quorvane::Communication::Stream::GetCounters> {
public:
    // Object name "StreamResultSnapshot", below `stream`; refreshes once (an error leaves the
    // constructor).
    explicit StreamResultSnapshot(Stream& stream);
    // The same below a stream of an endpoint agent, over the coordination server's connection,
    // without filling in the interval duration.
    explicit StreamResultSnapshot(StreamMobile& stream);
    ~StreamResultSnapshot() override;
};

}  // namespace API
