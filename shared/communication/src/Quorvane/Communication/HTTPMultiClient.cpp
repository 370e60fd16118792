/*
 * Prints multi-client counter ids as readable text. The stream operator hands each id to a shared
 * helper, which scans the constant table from the top and writes the matching name straight to the
 * stream. An id with no row still prints, as its number, so a value received from a newer peer
 * does not stop the output.
 */
#include "Quorvane/Communication/HTTPMultiClient.h"

#include "Quorvane/Communication/IdNames.h"

namespace Quorvane {
namespace Communication {
namespace HTTP {
namespace MultiClient {

namespace {
// The array length follows from the rows, so adding one needs no count to be changed. Nothing ties
// the table to the enumeration, though: an id declared without a row still compiles and merely
// prints as a number. Without its row, ConnectionTableSize would show as CounterId(700). The
// search compares ids and ignores position, so the order of the rows affects only how soon a match
// is found.
constexpr IdName<CounterId> kNames[] = {
    {CounterId::Timestamp, "Timestamp"},
    {CounterId::SnapshotInterval, "SnapshotInterval"},
    {CounterId::Finished, "Finished"},
    {CounterId::RxBytes, "RxBytes"},
    {CounterId::RxDuration, "RxDuration"},
    {CounterId::RxTimeFirst, "RxTimeFirst"},
    {CounterId::RxTimeLast, "RxTimeLast"},
    {CounterId::TxBytes, "TxBytes"},
    {CounterId::TxDuration, "TxDuration"},
    {CounterId::TxTimeFirst, "TxTimeFirst"},
    {CounterId::TxTimeLast, "TxTimeLast"},
    {CounterId::RxBytesTCP, "RxBytesTCP"},
    {CounterId::RxSegmentsTCP, "RxSegmentsTCP"},
    {CounterId::RxDurationTCP, "RxDurationTCP"},
    {CounterId::RxTimeFirstTCP, "RxTimeFirstTCP"},
    {CounterId::RxTimeLastTCP, "RxTimeLastTCP"},
    {CounterId::TxBytesTCP, "TxBytesTCP"},
    {CounterId::TxSegmentsTCP, "TxSegmentsTCP"},
    {CounterId::TxDurationTCP, "TxDurationTCP"},
    {CounterId::TxTimeFirstTCP, "TxTimeFirstTCP"},
    {CounterId::TxTimeLastTCP, "TxTimeLastTCP"},
    {CounterId::AverageRoundTripTime, "AverageRoundTripTime"},
    {CounterId::MinimumRoundTripTime, "MinimumRoundTripTime"},
    {CounterId::MaximumRoundTripTime, "MaximumRoundTripTime"},
    {CounterId::Retransmissions, "Retransmissions"},
    {CounterId::ConnectionAttemptsStarted, "ConnectionAttemptsStarted"},
    {CounterId::ConnectionAttemptsSucceeded, "ConnectionAttemptsSucceeded"},
    {CounterId::ConnectionAttemptsAborted, "ConnectionAttemptsAborted"},
    {CounterId::ConnectionAttemptsRefused, "ConnectionAttemptsRefused"},
    {CounterId::SessionsActive, "SessionsActive"},
    {CounterId::SessionsFinished, "SessionsFinished"},
    {CounterId::SessionsAborted, "SessionsAborted"},
    {CounterId::SessionsResetByPeer, "SessionsResetByPeer"},
    {CounterId::State_Closed, "State_Closed"},
    {CounterId::State_Listen, "State_Listen"},
    {CounterId::State_SynReceived, "State_SynReceived"},
    {CounterId::State_SynSent, "State_SynSent"},
    {CounterId::State_Established, "State_Established"},
    {CounterId::State_FinWait1, "State_FinWait1"},
    {CounterId::State_FinWait2, "State_FinWait2"},
    {CounterId::State_Closing, "State_Closing"},
    {CounterId::State_CloseWait, "State_CloseWait"},
    {CounterId::State_LastAck, "State_LastAck"},
    {CounterId::State_TimeWait, "State_TimeWait"},
    {CounterId::ConnectionTableSize, "ConnectionTableSize"},
};
}  // namespace

// The number goes to the stream as an integer, so its flags apply: 611, which has no row, prints
// as CounterId(611) by default and as CounterId(263) after std::hex.
std::ostream& operator<<(std::ostream& os, CounterId id) { return WriteNameOrNumber(os, kNames, id, "CounterId"); }

}  // namespace MultiClient
}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane
