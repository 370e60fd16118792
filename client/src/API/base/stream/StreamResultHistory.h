#pragma once
// A transmit stream's counters sampled by the server at a fixed interval, with the server's
// sampling settings. Made by the stream on first request (Stream::ResultHistoryGet), or by its
// snapshot when that needs the sampling interval, and refreshed once then; see
// FrameLevelResults.h for the rest.

#include "Quorvane/Communication/Commands/Stream.h"
#include "results/FrameLevelResults.h"
#include "stream/StreamResultData.h"

namespace API {

namespace Detail {

struct StreamHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "Stream History";
    // A sample without its time stamp goes into an empty list as it came, otherwise with the
    // time stamp 0.
    static constexpr UntimedSample Untimed = UntimedSample::ZeroAdded;
    ZEPH_SAMPLING_COMMANDS(Quorvane::Communication::Stream, GetIntervalBufferLength, SetIntervalBufferLength);
};

}  // namespace Detail

class StreamResultHistory
    : public FrameLevelHistory<StreamResultHistory, StreamResultData,
                               Quorvane::Communication::Stream::GetHistoryCounters, Detail::StreamHistoryTraits> {
public:
    // Object name "StreamResultHistory", below `stream` (a Stream, or a StreamMobile of an
    // endpoint agent, over the coordination server's connection); refreshes once (an error
    // leaves the constructor).
    template <class Owner>
    explicit StreamResultHistory(Owner& stream) : FrameLevelHistory(stream, stream, "StreamResultHistory") {
        RefreshImpl();
    }
};

}  // namespace API
