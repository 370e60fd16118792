/*
 * Converts interface monitor counter ids to strings by a linear search of a constant table, with
 * the number as the fallback.
 */
#include "Quorvane/Communication/InterfaceMonitor.h"

#include "Quorvane/Communication/IdNames.h"

namespace Quorvane {
namespace Communication {
namespace InterfaceMonitor {

namespace {
// Receive and transmit counters need separate rows, since the name alone tells the direction: 210
// gives RxByteCount and 310 gives TxByteCount.
constexpr IdName<CounterId> kNames[] = {
    {CounterId::Timestamp, "Timestamp"},
    {CounterId::IntervalDuration, "IntervalDuration"},
    {CounterId::RxPacketCount, "RxPacketCount"},
    {CounterId::RxByteCount, "RxByteCount"},
    {CounterId::RxTimestampFirst, "RxTimestampFirst"},
    {CounterId::RxTimestampLast, "RxTimestampLast"},
    {CounterId::RxFramesizeMinimum, "RxFramesizeMinimum"},
    {CounterId::RxFramesizeMaximum, "RxFramesizeMaximum"},
    {CounterId::TxPacketCount, "TxPacketCount"},
    {CounterId::TxByteCount, "TxByteCount"},
    {CounterId::TxTimestampFirst, "TxTimestampFirst"},
    {CounterId::TxTimestampLast, "TxTimestampLast"},
    {CounterId::TxFramesizeMinimum, "TxFramesizeMinimum"},
    {CounterId::TxFramesizeMaximum, "TxFramesizeMaximum"},
};
}  // namespace

// The result is a new string that owns its text; 205, which has no row, becomes CounterId(205).
std::string ConvertCounterId(CounterId const& id) { return NameOrNumber(kNames, id, "CounterId"); }

}  // namespace InterfaceMonitor
}  // namespace Communication
}  // namespace Quorvane
