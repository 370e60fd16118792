// The history of a latency distribution analyser: each sample keeps the bucket counts that the
// reply gives beside its counter map, a sample of a held time updates its counters and buckets in
// place, and a reply that lacks a bucket list is taken not at all.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/Exception.h"
#include "latency/LatencyDistribution.h"
#include "latency/LatencyDistributionResultData.h"
#include "latency/LatencyDistributionResultHistory.h"
#include "port/ZephrodynePort.h"
#include "support/TrafficServerTestSupport.h"

namespace {

using namespace ServerTest;
namespace L = Quorvane::Communication::Latency::Tracker;
using Buckets = std::vector<long long>;

struct LatencySession : Session {
    LatencySession() : Session(Options()), port(api->PortCreate("nontrunk-1")) {}
    static ServerOptions Options() {
        ServerOptions options;
        options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL), RemoteId(6LL)})};
        return options;
    }
    API::ZephrodynePort* port;
};

L::Counters Sample(long long timestamp, long long packets) {
    L::Counters counters;
    counters[L::CounterId::Timestamp] = timestamp;
    counters[L::CounterId::PacketCount] = packets;
    return counters;
}

L::ResultHistory Reply(long long timestamp, std::vector<L::Counters> interval, std::vector<Buckets> intervalBuckets,
                       std::vector<L::Counters> cumulative = {}, std::vector<Buckets> cumulativeBuckets = {}) {
    L::ResultHistory reply;
    reply.timestamp = timestamp;
    reply.interval = std::move(interval);
    reply.intervalBuckets = std::move(intervalBuckets);
    reply.cumulative = std::move(cumulative);
    reply.cumulativeBuckets = std::move(cumulativeBuckets);
    return reply;
}

TEST(LatencyDistributionHistory, PairsBucketListsWithSamplesAndUpdatesHeldSamplesInPlace) {
    LatencySession s;
    API::LatencyDistributionResultHistory* history = s.port->RxLatencyDistributionAdd()->ResultHistoryGet();

    history->AcceptResult(Reply(1, {Sample(10, 1), Sample(20, 2)}, {{1, 2}, {3, 4}, {99}},  // the extra list is ignored
                                {Sample(20, 3)}, {{5}}));
    ASSERT_EQ(history->IntervalLengthGet(), 2u);
    API::LatencyDistributionResultData* held = history->IntervalGetByIndex(1);
    EXPECT_EQ(history->IntervalGetByIndex(0)->PacketCountBucketsGet(), (Buckets{1, 2}));
    EXPECT_EQ(held->PacketCountBucketsGet(), (Buckets{3, 4}));
    EXPECT_EQ(history->CumulativeLatestGet()->PacketCountBucketsGet(), (Buckets{5}));

    history->AcceptResult(Reply(2, {Sample(20, 7), Sample(30, 8)}, {{7, 7}, {8}}));
    EXPECT_EQ(history->IntervalLengthGet(), 3u);
    EXPECT_EQ(history->IntervalGetByIndex(1), held);
    EXPECT_EQ(held->PacketCountGet(), 7);
    EXPECT_EQ(held->PacketCountBucketsGet(), (Buckets{7, 7}));
    EXPECT_EQ(history->IntervalCompletedGet(), (std::vector<API::LatencyDistributionResultData*>{
                                                   history->IntervalGetByIndex(0), held}));
}

TEST(LatencyDistributionHistory, ARecordShortOfBucketListsIsRefusedWhole) {
    LatencySession s;
    API::LatencyDistributionResultHistory* history = s.port->RxLatencyDistributionAdd()->ResultHistoryGet();
    history->AcceptResult(Reply(1, {Sample(10, 1)}, {{1}}));

    // Short in either list: nothing of the reply is taken, not even the other list or the time.
    for (const L::ResultHistory& reply :
         {Reply(2, {Sample(10, 5), Sample(20, 6)}, {{5}}, {Sample(20, 1)}, {{1}}),
          Reply(2, {Sample(10, 5)}, {{5}}, {Sample(20, 1), Sample(30, 2)}, {{1}})}) {
        EXPECT_THROW(history->AcceptResult(reply), std::out_of_range);
        EXPECT_EQ(history->IntervalLengthGet(), 1u);
        EXPECT_EQ(history->CumulativeLengthGet(), 0u);
        EXPECT_EQ(history->IntervalGetByIndex(0)->PacketCountGet(), 1);
        EXPECT_EQ(history->RefreshTimestampGet(), 1);
    }
}

}  // namespace
