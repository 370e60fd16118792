#pragma once
// Interface monitor counters (received and transmitted traffic of an interface): their ids and
// names, and the records in which the server reports them.

#include <cstdint>
#include <string>

#include "Quorvane/Communication/FastMap.h"
#include "Quorvane/Communication/Readings.h"

namespace Quorvane {
namespace Communication {
namespace InterfaceMonitor {

// 100 is the time of the reading here, not a packet count.
enum class CounterId : std::int32_t {
    Timestamp = 100,
    IntervalDuration = 110,
    RxPacketCount = 200,
    RxByteCount = 210,
    RxTimestampFirst = 220,
    RxTimestampLast = 230,
    RxFramesizeMinimum = 240,
    RxFramesizeMaximum = 250,
    TxPacketCount = 300,
    TxByteCount = 310,
    TxTimestampFirst = 320,
    TxTimestampLast = 330,
    TxFramesizeMinimum = 340,
    TxFramesizeMaximum = 350,
};

// The counter's name; "CounterId(n)" for a number outside the table.
std::string ConvertCounterId(CounterId const& id);

using Counters = FastMap<CounterId, long long>;

using InterfaceMonitorResult = Reading<Counters>;
using History = ReadingHistory<Counters>;

}  // namespace InterfaceMonitor
}  // namespace Communication
}  // namespace Quorvane
