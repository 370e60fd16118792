/*
 * Names the counters of the basic and the tracking latency analyser. Each has its own enumeration
 * and table, because the same number can mean different counters: 210 is PacketCountInvalid in the
 * basic set but Resolution in the tracking set.
 */
#include "Quorvane/Communication/Latency.h"

namespace Quorvane {
namespace Communication {
namespace Latency {

namespace Basic {
namespace {
// Only the area's own rows are listed; the helper puts the seven common ones before them, giving
// 13 rows here.
constexpr auto kNames = FrameLevelNames<CounterId>({
    {CounterId::MinimumLatency, "MinimumLatency"},
    {CounterId::AverageLatency, "AverageLatency"},
    {CounterId::MaximumLatency, "MaximumLatency"},
    {CounterId::Jitter, "Jitter"},
    {CounterId::PacketCountInvalid, "PacketCountInvalid"},
    {CounterId::IntervalDuration, "IntervalDuration"},
});
}  // namespace

std::string ConvertCounterId(CounterId id) { return NameOrNumber(kNames, id, "CounterId"); }
// Going through the string keeps an unknown number decimal whatever the stream's flags.
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace Basic

namespace Tracker {
namespace {
// IntervalDuration is 290 here and 220 in the basic set, so rows cannot be shared by number.
constexpr auto kNames = FrameLevelNames<CounterId>({
    {CounterId::MinimumLatency, "MinimumLatency"},
    {CounterId::AverageLatency, "AverageLatency"},
    {CounterId::MaximumLatency, "MaximumLatency"},
    {CounterId::Jitter, "Jitter"},
    {CounterId::Resolution, "Resolution"},
    {CounterId::RangeMinimum, "RangeMinimum"},
    {CounterId::RangeMaximum, "RangeMaximum"},
    {CounterId::BucketWidth, "BucketWidth"},
    {CounterId::BucketCount, "BucketCount"},
    {CounterId::PacketCountInvalid, "PacketCountInvalid"},
    {CounterId::PacketCountBelowMinimum, "PacketCountBelowMinimum"},
    {CounterId::PacketCountAboveMaximum, "PacketCountAboveMaximum"},
    {CounterId::IntervalDuration, "IntervalDuration"},
});
}  // namespace

std::string ConvertCounterId(CounterId id) { return NameOrNumber(kNames, id, "CounterId"); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }
}  // namespace Tracker

}  // namespace Latency
}  // namespace Communication
}  // namespace Quorvane
