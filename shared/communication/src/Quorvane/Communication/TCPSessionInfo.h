#pragma once
// Per-session TCP information: the ids and names of its counters, and the records in which the
// server reports them.

#include <cstdint>
#include <ostream>
#include <tuple>
#include <vector>

#include "Quorvane/Communication/FastMap.h"

namespace Quorvane {
namespace Communication {
namespace TCP {
namespace SessionInfo {

enum class CounterId : std::int32_t {
    TimeSnapshotCreated = 100,
    TimeFirstSnapshotCreated = 110,
    TimeSnapshotRequested = 120,
    RxSegments = 130,
    RxOutOfOrder = 140,
    TxSegments = 150,
    RxHeaderBytes = 160,
    RxPayloadBytes = 170,
    TxHeaderBytes = 180,
    TxPayloadBytes = 190,
    CurrentReceiverWindow = 200,
    MinimumReceiverWindow = 210,
    MaximumReceiverWindow = 220,
    CurrentCongestionWindow = 230,
    CurrentFlightSize = 232,
    MinimumCongestionWindow = 240,
    MinimumFlightSize = 242,
    MaximumCongestionWindow = 250,
    MaximumFlightSize = 252,
    CurrentSlowStartThreshold = 260,
    MinimumSlowStartThreshold = 270,
    MaximumSlowStartThreshold = 280,
    RxtFast = 290,
    RxtExpired = 300,
    CurrentRoundTripTime = 310,
    AverageRoundTripTime = 312,
    MinimumRoundTripTime = 320,
    MaximumRoundTripTime = 330,
    TimeLastReceived = 340,
    TimeLastSent = 350,
    TimeSynReceived = 360,
    NumSynReceived = 362,
    TimeSynSent = 370,
    NumSynSent = 372,
    TimeEstablished = 380,
    TimeFinReceived = 390,
    NumFinReceived = 392,
    TimeFinSent = 400,
    NumFinSent = 402,
    ConnectionState = 410,
    IntervalDuration = 420,
    LocalCongestionNotifications = 430,
    RemoteCongestionNotifications = 440,
};

// Writes the counter's name; "CounterId(n)" for a number outside the table, n in the stream's
// number format.
std::ostream& operator<<(std::ostream& os, CounterId id);

using Counters = FastMap<CounterId, long long>;

// The cumulative counters: the server's time of the reply, then the counters. Decoded strictly:
// a reply without both elements does not decode.
using Result = std::tuple<long long, Counters>;
// The server's sample buffer: the time of the reply, the interval samples, the cumulative
// samples (each oldest first). Decoded strictly, as a whole.
using History = std::tuple<long long, std::vector<Counters>, std::vector<Counters>>;

}  // namespace SessionInfo
}  // namespace TCP
}  // namespace Communication
}  // namespace Quorvane
