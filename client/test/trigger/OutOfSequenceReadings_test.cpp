// The valid frames of an out-of-sequence reading (the frames counted minus the invalid ones),
// whatever counts the server reports: far out of range they wrap around as the other counter sums
// do, rather than overflow.
#include <gtest/gtest.h>

#include <limits>

#include "port/ZephrodynePort.h"
#include "support/TrafficServerTestSupport.h"
#include "trigger/OutOfSequence.h"
#include "trigger/OutOfSequenceResultSnapshot.h"

namespace {

using namespace ServerTest;
namespace O = Quorvane::Communication::OutOfSequence;
constexpr long long Min = std::numeric_limits<long long>::min();
constexpr long long Max = std::numeric_limits<long long>::max();

TEST(OutOfSequenceReadings, ValidFramesOfAnyCountsWrapAround) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL), RemoteId(6LL)})};
    Session s(options);
    API::OutOfSequenceResultSnapshot* snapshot = s.api->PortCreate("nontrunk-1")->RxOutOfSequenceBasicAdd()->ResultGet();
    // (frames, invalid frames, valid frames)
    const struct {
        long long total, invalid, valid;
    } cases[] = {{10, 3, 7}, {3, 10, -7}, {Min, 1, Max}, {Max, -1, Min}, {0, Min, Min}};
    for (const auto& c : cases) {
        O::Result reading;
        reading.counters[O::CounterId::PacketCount] = c.total;
        reading.counters[O::CounterId::InvalidSequenceCount] = c.invalid;
        snapshot->AcceptResult(reading);
        EXPECT_EQ(snapshot->PacketCountValidGet(), c.valid) << c.total << " - " << c.invalid;
    }
}

}  // namespace
