#pragma once
// Frame size distribution counters: their ids and names, and the record in which the server
// reports them.

#include <cstdint>
#include <ostream>
#include <string>

#include "Quorvane/Communication/FrameLevelCounters.h"
#include "Quorvane/Communication/Readings.h"
#include "Quorvane/Communication/StaticMap.h"

namespace Quorvane {
namespace Communication {
namespace SizeDistribution {

enum class CounterId : std::int32_t {
    QUORVANE_FRAME_LEVEL_COUNTER_IDS,
    PacketCountBelowMinimum = 170,
    PacketCountAboveMaximum = 180,
};

// The counter's name; "CounterId(n)" for a number outside the table.
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);

using Counters = StaticMap<CounterId, long long, 17>;

using SizeDistributionCounters = SizedReading<Counters>;

}  // namespace SizeDistribution
}  // namespace Communication
}  // namespace Quorvane
