/*
 * Turns frame size distribution counter ids into text, for direct calls and for streams, from one
 * constant table.
 */
#include "Quorvane/Communication/SizeDistribution.h"

namespace Quorvane {
namespace Communication {
namespace SizeDistribution {

namespace {
// Holds only the two ids specific to this area; the shared frame-level ids are left to
// FrameLevelNames.
constexpr auto kNames = FrameLevelNames<CounterId>({
    {CounterId::PacketCountBelowMinimum, "PacketCountBelowMinimum"},
    {CounterId::PacketCountAboveMaximum, "PacketCountAboveMaximum"},
});
}  // namespace

std::string ConvertCounterId(CounterId id) { return NameOrNumber(kNames, id, "CounterId"); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }

}  // namespace SizeDistribution
}  // namespace Communication
}  // namespace Quorvane
