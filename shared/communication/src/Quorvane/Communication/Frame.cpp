/*
 * Turns frame counter ids into text through a table built at compile time.
 */
#include "Quorvane/Communication/Frame.h"

namespace Quorvane {
namespace Communication {
namespace Frame {

namespace {
constexpr auto kNames = FrameLevelNames<CounterId>({{CounterId::IntervalDuration, "IntervalDuration"}});
}  // namespace

std::string ConvertCounterId(CounterId id) { return NameOrNumber(kNames, id, "Frame.CounterId"); }
// The number is formatted before streaming, so a hex stream still shows 175 as
// Frame.CounterId(175).
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }

}  // namespace Frame
}  // namespace Communication
}  // namespace Quorvane
