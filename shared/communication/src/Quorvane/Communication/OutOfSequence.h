#pragma once
// Out-of-sequence analyser counters: their ids and names, and the records in which the server
// reports them.

#include <cstdint>
#include <ostream>
#include <string>

#include "Quorvane/Communication/FrameLevelCounters.h"
#include "Quorvane/Communication/Readings.h"
#include "Quorvane/Communication/StaticMap.h"

namespace Quorvane {
namespace Communication {
namespace OutOfSequence {

enum class CounterId : std::int32_t {
    QUORVANE_FRAME_LEVEL_COUNTER_IDS,
    OutOfSequenceCount = 170,
    InvalidSequenceCount = 180,
    IntervalDuration = 190,
    MissingPacketCount = 200,
    BiggestSequenceGap = 210,
};

// The counter's name; "CounterId(n)" for a number outside the table.
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);

using Counters = StaticMap<CounterId, long long, 20>;

using Result = Reading<Counters>;
using History = ReadingHistory<Counters>;

}  // namespace OutOfSequence
}  // namespace Communication
}  // namespace Quorvane
