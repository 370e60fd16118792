#pragma once
// Receive counters of a traffic port, as the server reports them: one counter map for unicast
// and one for broadcast frames, with the counter ids of the trigger area (100 to 170).

#include <tuple>
#include <utility>

#include "Quorvane/Communication/Readings.h"
#include "Quorvane/Communication/Trigger.h"

namespace Quorvane {
namespace Communication {
namespace Port {

using CounterId = Trigger::CounterId;
using Counters = Trigger::Counters;

// The counters of one sample: unicast, then broadcast.
struct Snapshot {
    Snapshot() = default;
    Snapshot(Counters unicast, Counters broadcast) : unicast(std::move(unicast)), broadcast(std::move(broadcast)) {}

    static constexpr auto fields() { return std::make_tuple(&Snapshot::unicast, &Snapshot::broadcast); }

    Counters unicast;
    Counters broadcast;
};

// The running totals: the server's time of the reply, then one snapshot.
using Result = Reading<Snapshot>;
// The server's sample buffer: the time of the reply, the interval samples, the cumulative samples.
using History = ReadingHistory<Snapshot>;

}  // namespace Port
}  // namespace Communication
}  // namespace Quorvane
