#pragma once
// Transmit stream counters: their ids and names, the records in which the server reports them,
// and the stream's runtime status.

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "Quorvane/Communication/FrameLevelCounters.h"
#include "Quorvane/Communication/Readings.h"
#include "Quorvane/Communication/StaticMap.h"

namespace Quorvane {
namespace Communication {
namespace Stream {

enum class CounterId : std::int32_t {
    QUORVANE_FRAME_LEVEL_COUNTER_IDS,
    IntervalDuration = 170,
};

// The counter's name; "UNKNOWN" for a number outside the table.
std::string ConvertCounterId(CounterId const& id);
std::ostream& operator<<(std::ostream& os, CounterId id);

using Counters = StaticMap<CounterId, long long, 16>;

using StreamResult = Reading<Counters>;
using History = ReadingHistory<Counters>;

// The keys of a runtime status.
enum class RuntimeStatusId : std::int32_t {
    TransmitState = 1,  // 1: not transmitting, 2: transmitting
    ErrorStatus = 100,  // a TransmitErrorStatus
    ErrorSource = 101,  // a TransmitErrorSource
};

enum class TransmitErrorStatus : std::int32_t { None = 0, OutOfResources = 1 };

enum class TransmitErrorSource : std::int32_t { None = 0, InterfaceHardware = 1, SchedulingConflict = 2, TxUser = 3 };

// Whether a stream is transmitting and why it failed to. A new record holds the local system
// clock's time (microseconds since the epoch) and says: not transmitting, no error; a record
// read from the server keeps these values for the keys the server leaves out.
struct RuntimeStatusResult {
    RuntimeStatusResult();

    void setActive(bool active);
    void setError(TransmitErrorStatus status, TransmitErrorSource source);

    static constexpr auto fields() {
        return std::make_tuple(&RuntimeStatusResult::timestamp, &RuntimeStatusResult::status);
    }

    long long timestamp;
    std::map<RuntimeStatusId, int> status;
};

}  // namespace Stream
}  // namespace Communication
}  // namespace Quorvane
