#pragma once
// Receive trigger counters: their ids and names, and the records in which the server reports them.

#include <cstdint>
#include <ostream>
#include <string>

#include "Quorvane/Communication/FrameLevelCounters.h"
#include "Quorvane/Communication/Readings.h"
#include "Quorvane/Communication/StaticMap.h"

namespace Quorvane {
namespace Communication {
namespace Trigger {

enum class CounterId : std::int32_t {
    QUORVANE_FRAME_LEVEL_COUNTER_IDS,
    IntervalDuration = 170,
};

// The counter's name; "Trigger::CounterId(n)" for a number outside the table.
std::string ConvertTriggerCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);

using Counters = StaticMap<CounterId, long long, 16>;

using Result = Reading<Counters>;
using History = ReadingHistory<Counters>;

}  // namespace Trigger
}  // namespace Communication
}  // namespace Quorvane
