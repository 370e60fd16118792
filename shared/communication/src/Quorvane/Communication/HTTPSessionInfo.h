#pragma once
// Per-session HTTP results: the ids and names of their counters, and the records in which the
// server reports them.

#include <cstdint>
#include <ostream>

#include "Quorvane/Communication/FastMap.h"
#include "Quorvane/Communication/Readings.h"

namespace Quorvane {
namespace Communication {
namespace HTTP {
namespace SessionInfo {

enum class CounterId : std::int32_t {
    TimeFirstSnapshotCreated = 100,
    IntervalDuration = 110,
    TimeSnapshotCreated = 120,
    TimeSnapshotRequested = 130,
    TimeFirstReceived = 140,
    TimeFirstSent = 150,
    TimeLastReceived = 160,
    TimeLastSent = 170,
    RxHeaderBytes = 180,
    RxPayloadBytes = 190,
    TxHeaderBytes = 200,
    TxPayloadBytes = 210,
    AverageLatency = 220,
    MinimumLatency = 230,
    MaximumLatency = 240,
    Jitter = 250,
    LatencySamples = 260,
    SessionsStarted = 1000,
    SessionsFinished = 1010,
    SessionsErrored = 1020,
};

// Writes the counter's name; "CounterId(n)" for a number outside the table, n in the stream's
// number format.
std::ostream& operator<<(std::ostream& os, CounterId id);

using Counters = FastMap<CounterId, long long>;

// The cumulative counters: the server's time of the reply, then the counters.
using Result = Reading<Counters>;
// The server's sample buffer: the time of the reply, the interval samples, the cumulative
// samples (each oldest first).
using History = ReadingHistory<Counters>;

}  // namespace SessionInfo
}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane
