// The valid frames of a latency reading (the frames counted minus the invalid ones; the basic
// analyser's readings share the code), whatever counts the server reports: far out of range
// they wrap around as the other counter sums do, rather than overflow.
#include <gtest/gtest.h>

#include <limits>

#include "latency/LatencyDistribution.h"
#include "latency/LatencyDistributionResultSnapshot.h"
#include "port/ZephrodynePort.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
namespace Tracker = Quorvane::Communication::Latency::Tracker;
constexpr long long Min = std::numeric_limits<long long>::min();
constexpr long long Max = std::numeric_limits<long long>::max();

TEST(LatencyReadings, ValidFramesOfAnyCountsWrapAround) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL), RemoteId(6LL)})};
    Session s(options);
    API::ZephrodynePort* port = s.api->PortCreate("nontrunk-1");
    API::LatencyDistributionResultSnapshot* distribution = port->RxLatencyDistributionAdd()->ResultGet();
    // (frames, invalid frames, valid frames)
    const struct {
        long long total, invalid, valid;
    } cases[] = {{10, 3, 7}, {3, 10, -7}, {Min, 1, Max}, {Max, -1, Min}, {0, Min, Min}};
    for (const auto& c : cases) {
        Tracker::Result tracked;
        tracked.counters[Tracker::CounterId::PacketCount] = c.total;
        tracked.counters[Tracker::CounterId::PacketCountInvalid] = c.invalid;
        distribution->AcceptResult(tracked);
        EXPECT_EQ(distribution->PacketCountValidGet(), c.valid) << c.total << " - " << c.invalid;
    }
}

}  // namespace
