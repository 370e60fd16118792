#pragma once
// A transmit stream's counters sampled by the server at a fixed interval, with the server's
// sampling settings. Made by the stream on first request (Stream::ResultHistoryGet), or by its
// snapshot when that needs the sampling interval, and refreshed once then; see
// FrameLevelResults.h for the rest.

#include "Quorvane/Communication/Commands/Stream.h"
#include "results/FrameLevelResults.h"
#include "stream/StreamResultData.h"

namespace API {

class Stream;
class StreamMobile;

namespace Detail {

struct StreamHistoryTraits {
    static constexpr const char* LogName = "Stream History";
    using GetIntervalDuration = Quorvane::Communication::Stream::GetIntervalDuration;
    using SetIntervalDuration = Quorvane::Communication::Stream::SetIntervalDuration;
    using GetIntervalCount = Quorvane::Communication::Stream::GetIntervalBufferLength;
    using SetIntervalCount = Quorvane::Communication::Stream::SetIntervalBufferLength;
};

}  // namespace Detail

class StreamResultHistory
    : public FrameLevelHistory<StreamResultHistory, StreamResultData,
                               Quorvane::Communication::Stream::GetHistoryCounters, Detail::StreamHistoryTraits> {
public:
    // Object name "StreamResultHistory", below `stream`; refreshes once (an error leaves the
    // constructor).
    explicit StreamResultHistory(Stream& stream);
    // The same below a stream of an endpoint agent, over the coordination server's connection.
    explicit StreamResultHistory(StreamMobile& stream);
    ~StreamResultHistory() override;
};

}  // namespace API
