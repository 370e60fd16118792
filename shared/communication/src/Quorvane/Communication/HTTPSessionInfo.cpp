/*
 * Gives the per-session HTTP counter ids their printed form. Streaming an id looks it up in a
 * constant table and writes either the name found or the bare number in parentheses.
 */
#include "Quorvane/Communication/HTTPSessionInfo.h"

#include "Quorvane/Communication/IdNames.h"

namespace Quorvane {
namespace Communication {
namespace HTTP {
namespace SessionInfo {

namespace {
// Keep one row per id: the search stops at the first match, so a second row for the same id would
// never be used.
constexpr IdName<CounterId> kNames[] = {
    {CounterId::TimeFirstSnapshotCreated, "TimeFirstSnapshotCreated"},
    {CounterId::IntervalDuration, "IntervalDuration"},
    {CounterId::TimeSnapshotCreated, "TimeSnapshotCreated"},
    {CounterId::TimeSnapshotRequested, "TimeSnapshotRequested"},
    {CounterId::TimeFirstReceived, "TimeFirstReceived"},
    {CounterId::TimeFirstSent, "TimeFirstSent"},
    {CounterId::TimeLastReceived, "TimeLastReceived"},
    {CounterId::TimeLastSent, "TimeLastSent"},
    {CounterId::RxHeaderBytes, "RxHeaderBytes"},
    {CounterId::RxPayloadBytes, "RxPayloadBytes"},
    {CounterId::TxHeaderBytes, "TxHeaderBytes"},
    {CounterId::TxPayloadBytes, "TxPayloadBytes"},
    {CounterId::AverageLatency, "AverageLatency"},
    {CounterId::MinimumLatency, "MinimumLatency"},
    {CounterId::MaximumLatency, "MaximumLatency"},
    {CounterId::Jitter, "Jitter"},
    {CounterId::LatencySamples, "LatencySamples"},
    {CounterId::SessionsStarted, "SessionsStarted"},
    {CounterId::SessionsFinished, "SessionsFinished"},
    {CounterId::SessionsErrored, "SessionsErrored"},
};
}  // namespace

// A width set with std::setw pads a name as a whole, but for an unknown id it pads only the word
// before the parenthesis.
std::ostream& operator<<(std::ostream& os, CounterId id) { return WriteNameOrNumber(os, kNames, id, "CounterId"); }

}  // namespace SessionInfo
}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane
