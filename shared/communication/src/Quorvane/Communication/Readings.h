#pragma once
// The shapes of the counter records that servers send for results: one reading, a reading with
// per-frame-size counts, and a history. Each area names its records as these shapes over its own
// counter map type. Every record starts with the server's timestamp (nanoseconds).

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace Quorvane {
namespace Communication {

// A reading: the timestamp and the counters reported.
template <class Counters> struct Reading {
    Reading() = default;
    Reading(long long timestamp, Counters counters) : timestamp(timestamp), counters(std::move(counters)) {}

    static constexpr auto fields() { return std::make_tuple(&Reading::timestamp, &Reading::counters); }

    long long timestamp = 0;
    Counters counters;
};

// A reading with the number of packets seen per frame size.
template <class Counters> struct SizedReading {
    static constexpr auto fields() {
        return std::make_tuple(&SizedReading::timestamp, &SizedReading::counters, &SizedReading::sizeCounts);
    }

    long long timestamp = 0;
    Counters counters;
    std::map<int, long long> sizeCounts;
};

// Readings of several sampling intervals: first the interval readings, then the cumulative
// readings, each list in the server's order.
template <class Counters> struct ReadingHistory {
    ReadingHistory() = default;
    ReadingHistory(long long timestamp, std::vector<Counters> interval, std::vector<Counters> cumulative)
        : timestamp(timestamp), interval(std::move(interval)), cumulative(std::move(cumulative)) {}

    static constexpr auto fields() {
        return std::make_tuple(&ReadingHistory::timestamp, &ReadingHistory::interval, &ReadingHistory::cumulative);
    }

    long long timestamp = 0;
    std::vector<Counters> interval;
    std::vector<Counters> cumulative;
};

}  // namespace Communication
}  // namespace Quorvane
