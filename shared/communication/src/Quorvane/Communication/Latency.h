#pragma once
// Latency analyser counters, basic and tracking (with latency buckets): their ids and names, and
// the records in which the server reports them.

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/Communication/FrameLevelCounters.h"
#include "Quorvane/Communication/Readings.h"
#include "Quorvane/Communication/StaticMap.h"

namespace Quorvane {
namespace Communication {
namespace Latency {
namespace Basic {

enum class CounterId : std::int32_t {
    QUORVANE_FRAME_LEVEL_COUNTER_IDS,
    MinimumLatency = 170,
    AverageLatency = 180,
    MaximumLatency = 190,
    Jitter = 200,
    PacketCountInvalid = 210,
    IntervalDuration = 220,
};

// The counter's name; "CounterId(n)" for a number outside the table.
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);

using Counters = StaticMap<CounterId, long long, 21>;

using Result = Reading<Counters>;
using History = ReadingHistory<Counters>;

}  // namespace Basic

namespace Tracker {

enum class CounterId : std::int32_t {
    QUORVANE_FRAME_LEVEL_COUNTER_IDS,
    MinimumLatency = 170,
    AverageLatency = 180,
    MaximumLatency = 190,
    Jitter = 200,
    Resolution = 210,
    RangeMinimum = 220,
    RangeMaximum = 230,
    BucketWidth = 240,
    BucketCount = 250,
    PacketCountInvalid = 260,
    PacketCountBelowMinimum = 270,
    PacketCountAboveMaximum = 280,
    IntervalDuration = 290,
};

// The counter's name; "CounterId(n)" for a number outside the table.
std::string ConvertCounterId(CounterId id);
std::ostream& operator<<(std::ostream& os, CounterId id);

using Counters = StaticMap<CounterId, long long, 28>;
// Packet counts, one per latency bucket.
using Buckets = std::vector<long long>;

struct Result {
    static constexpr auto fields() { return std::make_tuple(&Result::timestamp, &Result::counters, &Result::buckets); }

    long long timestamp = 0;
    Counters counters;
    Buckets buckets;
};

// The k-th bucket list of a kind belongs to the k-th reading of that kind.
struct ResultHistory {
    static constexpr auto fields() {
        return std::make_tuple(&ResultHistory::timestamp, &ResultHistory::interval, &ResultHistory::cumulative,
                               &ResultHistory::intervalBuckets, &ResultHistory::cumulativeBuckets);
    }

    long long timestamp = 0;
    std::vector<Counters> interval;
    std::vector<Counters> cumulative;
    std::vector<Buckets> intervalBuckets;
    std::vector<Buckets> cumulativeBuckets;
};

}  // namespace Tracker
}  // namespace Latency
}  // namespace Communication
}  // namespace Quorvane
