#pragma once
// What a result history states about itself in its traits, with the defaults (HistoryTraits).
// Every history's traits derive from HistoryTraits and state what is their own:
//
//     struct StreamHistoryTraits : HistoryTraits {
//         // The start of the warning logged for a dropped sample.
//         static constexpr const char* LogName = "Stream History";
//         // The commands of the sampling settings, sent through the owner's `send`
//         // (GetIntervalDuration, SetIntervalDuration, GetIntervalCount, SetIntervalCount).
//         ZEPH_SAMPLING_COMMANDS(Stream, GetIntervalBufferLength, SetIntervalBufferLength);
//         static constexpr UntimedSample Untimed = UntimedSample::ZeroAdded;
//     };
//
// CounterHistory.h, CachedSampling.h and the history templates read them.

// The sampling commands of a history's traits, taken from the area's command namespace `ns`:
// its GetIntervalDuration and SetIntervalDuration, and the commands of the buffer length under
// the names that the area gives them.
#define ZEPH_SAMPLING_COMMANDS(ns, GetLength, SetLength)   \
    using GetIntervalDuration = ns::GetIntervalDuration; \
    using SetIntervalDuration = ns::SetIntervalDuration; \
    using GetIntervalCount = ns::GetLength;              \
    using SetIntervalCount = ns::SetLength

#include "results/ResultDataType.h"

namespace API {

// How a history places a sample that comes without its time stamp (each history's own rule):
enum class UntimedSample {
    // The reply is refused: API::PrivateExceptions::CounterUnavailable for the time stamp.
    Refused,
    // Into an empty list the sample goes as it came. Otherwise it takes the time stamp 0, added
    // to its counters (a map without room for it raises std::runtime_error "StaticVector Capacity
    // exceeded.").
    ZeroAdded,
    // Into an empty list as it came; otherwise the reply is refused with CounterUnavailable for
    // the time stamp.
    RefusedUnlessFirst,
    // Into an empty list as it came; otherwise the reply is refused with std::out_of_range
    // "map::at:  key not found".
    OutOfRangeUnlessFirst,
    // Appended as it came, whatever the list holds; a held sample without a time stamp is passed
    // over when later samples are placed.
    Appended,
};

// What counts as known of a sampling setting kept on the client (CachedSampling.h):
enum class SamplingCache {
    // The server's -1 means "no value" and is not kept, so the next read asks again.
    UnknownMarker,
    // Every value the server gave or took is kept, -1 included.
    KeepAnswer,
};

struct HistoryTraits {
    // The list whose samples a reply merges first (and whose error a reply wrong in both lists
    // raises); the other list follows.
    static constexpr ResultDataType MergedFirst = ResultDataType::Cumulative;
    // How a sample without its time stamp is placed.
    static constexpr UntimedSample Untimed = UntimedSample::Refused;
    // Whether the last interval sample is a closed one, so that IntervalLatestGet answers it
    // rather than the one before it (the server's running interval).
    static constexpr bool LastIntervalIsClosed = false;
    // What a history that keeps its sampling settings on the client keeps (CachedSampling.h).
    static constexpr SamplingCache Cache = SamplingCache::UnknownMarker;
    // The attribute name of a frame-level history's sampling interval.
    static constexpr const char* IntervalAttribute = "Sampling.IntervalDuration";
};

}  // namespace API
