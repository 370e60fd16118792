#pragma once
// Frame counters: their ids and names, and the records in which the server reports them.

#include <cstdint>
#include <ostream>
#include <string>

#include "Quorvane/Communication/FrameLevelCounters.h"
#include "Quorvane/Communication/Readings.h"
#include "Quorvane/Communication/StaticMap.h"

namespace Quorvane {
namespace Communication {
namespace Frame {

enum class CounterId : std::int32_t {
    QUORVANE_FRAME_LEVEL_COUNTER_IDS,
    IntervalDuration = 170,
};

// The counter's name; "Frame.CounterId(n)" for a number outside the table.
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);

using Counters = StaticMap<CounterId, long long, 16>;

using Result = Reading<Counters>;
using History = ReadingHistory<Counters>;
using FrameSizeModifierResult = SizedReading<Counters>;

}  // namespace Frame
}  // namespace Communication
}  // namespace Quorvane
