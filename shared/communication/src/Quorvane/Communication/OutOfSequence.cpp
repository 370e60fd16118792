/*
 * Turns out-of-sequence counter ids into text: streaming an id calls the conversion function,
 * which looks it up in one constant table.
 */
#include "Quorvane/Communication/OutOfSequence.h"

namespace Quorvane {
namespace Communication {
namespace OutOfSequence {

namespace {
// A counter added to the enumeration needs a row here too, or it prints as a bare number.
constexpr auto kNames = FrameLevelNames<CounterId>({
    {CounterId::OutOfSequenceCount, "OutOfSequenceCount"},
    {CounterId::InvalidSequenceCount, "InvalidSequenceCount"},
    {CounterId::IntervalDuration, "IntervalDuration"},
    {CounterId::MissingPacketCount, "MissingPacketCount"},
    {CounterId::BiggestSequenceGap, "BiggestSequenceGap"},
});
}  // namespace

std::string ConvertCounterId(CounterId id) { return NameOrNumber(kNames, id, "CounterId"); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }

}  // namespace OutOfSequence
}  // namespace Communication
}  // namespace Quorvane
