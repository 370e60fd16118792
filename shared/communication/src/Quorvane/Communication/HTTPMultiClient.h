#pragma once
// HTTP multi-client counters (the aggregate of all its sessions): their ids and names, and the
// history record in which the server reports them.

#include <cstdint>
#include <ostream>

#include "Quorvane/Communication/FastMap.h"
#include "Quorvane/Communication/Readings.h"

namespace Quorvane {
namespace Communication {
namespace HTTP {
namespace MultiClient {

enum class CounterId : std::int32_t {
    Timestamp = 100,
    SnapshotInterval = 110,
    Finished = 120,
    RxBytes = 200,
    RxDuration = 210,
    RxTimeFirst = 220,
    RxTimeLast = 230,
    TxBytes = 250,
    TxDuration = 260,
    TxTimeFirst = 270,
    TxTimeLast = 280,
    RxBytesTCP = 300,
    RxSegmentsTCP = 310,
    RxDurationTCP = 320,
    RxTimeFirstTCP = 330,
    RxTimeLastTCP = 340,
    TxBytesTCP = 350,
    TxSegmentsTCP = 360,
    TxDurationTCP = 370,
    TxTimeFirstTCP = 380,
    TxTimeLastTCP = 390,
    AverageRoundTripTime = 400,
    MinimumRoundTripTime = 410,
    MaximumRoundTripTime = 420,
    Retransmissions = 430,
    ConnectionAttemptsStarted = 510,
    ConnectionAttemptsSucceeded = 520,
    ConnectionAttemptsAborted = 530,
    ConnectionAttemptsRefused = 540,
    SessionsActive = 550,
    SessionsFinished = 560,
    SessionsAborted = 570,
    SessionsResetByPeer = 580,
    // The number of connections in each TCP state.
    State_Closed = 600,
    State_Listen = 601,
    State_SynReceived = 602,
    State_SynSent = 603,
    State_Established = 604,
    State_FinWait1 = 605,
    State_FinWait2 = 606,
    State_Closing = 607,
    State_CloseWait = 608,
    State_LastAck = 609,
    State_TimeWait = 610,
    ConnectionTableSize = 700,
};

// Writes the counter's name; "CounterId(n)" for a number outside the table, n in the stream's
// number format.
std::ostream& operator<<(std::ostream& os, CounterId id);

using Counters = FastMap<CounterId, long long>;

using History = ReadingHistory<Counters>;

}  // namespace MultiClient
}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane
