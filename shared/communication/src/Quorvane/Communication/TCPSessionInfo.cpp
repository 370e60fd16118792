/*
 * Gives the TCP session counters their text form on output streams. A constant table pairs ids
 * with names, and the stream operator looks an id up in it through WriteNameOrNumber. The last
 * argument there is the prefix used for an id that the table lacks.
 */
#include "Quorvane/Communication/TCPSessionInfo.h"

#include "Quorvane/Communication/IdNames.h"

namespace Quorvane {
namespace Communication {
namespace TCP {
namespace SessionInfo {

namespace {
// The ids have gaps (CurrentFlightSize is 232, between 230 and 240), so a position in the table
// says nothing about the number and each entry carries its id. An enumerator added to CounterId in
// the header needs an entry here too; without one it still compiles but prints as a number, for
// example 450 as CounterId(450).
constexpr IdName<CounterId> kNames[] = {
    {CounterId::TimeSnapshotCreated, "TimeSnapshotCreated"},
    {CounterId::TimeFirstSnapshotCreated, "TimeFirstSnapshotCreated"},
    {CounterId::TimeSnapshotRequested, "TimeSnapshotRequested"},
    {CounterId::RxSegments, "RxSegments"},
    {CounterId::RxOutOfOrder, "RxOutOfOrder"},
    {CounterId::TxSegments, "TxSegments"},
    {CounterId::RxHeaderBytes, "RxHeaderBytes"},
    {CounterId::RxPayloadBytes, "RxPayloadBytes"},
    {CounterId::TxHeaderBytes, "TxHeaderBytes"},
    {CounterId::TxPayloadBytes, "TxPayloadBytes"},
    {CounterId::CurrentReceiverWindow, "CurrentReceiverWindow"},
    {CounterId::MinimumReceiverWindow, "MinimumReceiverWindow"},
    {CounterId::MaximumReceiverWindow, "MaximumReceiverWindow"},
    {CounterId::CurrentCongestionWindow, "CurrentCongestionWindow"},
    {CounterId::CurrentFlightSize, "CurrentFlightSize"},
    {CounterId::MinimumCongestionWindow, "MinimumCongestionWindow"},
    {CounterId::MinimumFlightSize, "MinimumFlightSize"},
    {CounterId::MaximumCongestionWindow, "MaximumCongestionWindow"},
    {CounterId::MaximumFlightSize, "MaximumFlightSize"},
    {CounterId::CurrentSlowStartThreshold, "CurrentSlowStartThreshold"},
    {CounterId::MinimumSlowStartThreshold, "MinimumSlowStartThreshold"},
    {CounterId::MaximumSlowStartThreshold, "MaximumSlowStartThreshold"},
    {CounterId::RxtFast, "RxtFast"},
    {CounterId::RxtExpired, "RxtExpired"},
    {CounterId::CurrentRoundTripTime, "CurrentRoundTripTime"},
    {CounterId::AverageRoundTripTime, "AverageRoundTripTime"},
    {CounterId::MinimumRoundTripTime, "MinimumRoundTripTime"},
    {CounterId::MaximumRoundTripTime, "MaximumRoundTripTime"},
    {CounterId::TimeLastReceived, "TimeLastReceived"},
    {CounterId::TimeLastSent, "TimeLastSent"},
    {CounterId::TimeSynReceived, "TimeSynReceived"},
    {CounterId::NumSynReceived, "NumSynReceived"},
    {CounterId::TimeSynSent, "TimeSynSent"},
    {CounterId::NumSynSent, "NumSynSent"},
    {CounterId::TimeEstablished, "TimeEstablished"},
    {CounterId::TimeFinReceived, "TimeFinReceived"},
    {CounterId::NumFinReceived, "NumFinReceived"},
    {CounterId::TimeFinSent, "TimeFinSent"},
    {CounterId::NumFinSent, "NumFinSent"},
    {CounterId::ConnectionState, "ConnectionState"},
    {CounterId::IntervalDuration, "IntervalDuration"},
    {CounterId::LocalCongestionNotifications, "LocalCongestionNotifications"},
    {CounterId::RemoteCongestionNotifications, "RemoteCongestionNotifications"},
};
}  // namespace

// Handing over the stream itself, not a finished string, lets the number of an unlisted id follow
// the stream's format: after std::hex, 450 comes out as CounterId(1c2).
std::ostream& operator<<(std::ostream& os, CounterId id) { return WriteNameOrNumber(os, kNames, id, "CounterId"); }

}  // namespace SessionInfo
}  // namespace TCP
}  // namespace Communication
}  // namespace Quorvane
