/*
 * Checks how result records are decoded from nested attribute nodes: readings, histories, size
 * counts, stream status and captured frames. Small helpers build the nodes and unpack them into a
 * new record, so a test mostly states a wire layout and the fields it must produce. The tests also
 * pin down the limits, namely which readings have a fixed capacity, which grow, and which
 * malformed input fails the whole reply.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Quorvane/Communication/Capture.h"
#include "Quorvane/Communication/Frame.h"
#include "Quorvane/Communication/HTTPMultiClient.h"
#include "Quorvane/Communication/InterfaceMonitor.h"
#include "Quorvane/Communication/Latency.h"
#include "Quorvane/Communication/OutOfSequence.h"
#include "Quorvane/Communication/SizeDistribution.h"
#include "Quorvane/Communication/Stream.h"
#include "Quorvane/Communication/Trigger.h"
#include "Quorvane/RPC/Pack.h"

namespace {

namespace QC = Quorvane::Communication;
using Quorvane::RPC::Pack;
using Quorvane::RPC::RecursiveAttribute;
using Quorvane::RPC::Unpack;

using Node = RecursiveAttribute;
using Nodes = std::vector<RecursiveAttribute>;

Node Long(long long v) { return Node(std::vector<long long>{v}); }
// Counters travel as two parallel lists, so the number at position i belongs to the value at
// position i. The lengths are not checked here, which lets a test build a mismatched pair.
Node Counters(std::vector<int> ids, std::vector<long long> values) { return Node(Nodes{Node(ids), Node(values)}); }

// A map node with n counters numbered 1000, 1001, ...
Node ManyCounters(int n) {
    std::vector<int> ids;
    std::vector<long long> values;
    for (int i = 0; i < n; ++i) {
        // The numbers are all different, so n is also the number of keys the record has to hold.
        ids.push_back(1000 + i);
        values.push_back(i);
    }
    return Counters(ids, values);
}

// Copies the entries in the map's own iteration order, with the keys as plain ints. Comparing the
// result with a list therefore checks order as well as content.
template <class Map> std::vector<std::pair<int, long long>> Entries(const Map& m) {
    std::vector<std::pair<int, long long>> out;
    for (const auto& entry : m) out.emplace_back(static_cast<int>(entry.first), entry.second);
    return out;
}

// Unpacks into a default-constructed record, so fields that the node does not carry keep their
// initial values. Exceptions from decoding pass on to the caller, where the tests expect them.
template <class Record> Record Read(const Node& node) {
    Record record;
    Unpack(node, record);
    return record;
}

using EntryList = std::vector<std::pair<int, long long>>;

TEST(ResultRecordTest, AReadingIsTheTimestampAndTheCountersInTheServersOrder) {
    // 110 comes before 100 on purpose: a map sorted by key would put 100 first and fail the
    // comparison below.
    const auto result = Read<QC::Frame::Result>(Node(Nodes{Long(42), Counters({110, 100}, {7, 5})}));
    EXPECT_EQ(result.timestamp, 42);
    EXPECT_EQ(Entries(result.counters), (EntryList{{110, 7}, {100, 5}}));
    EXPECT_EQ(result.counters.at(QC::Frame::CounterId::PacketCount), 5);
}

// Each record type holds as many counters as its area can report, and a reading with more
// fails the whole reply instead of arriving without its counters.
TEST(ResultRecordTest, EachAreasReadingHoldsItsCapacityAndNoMore) {
    struct Case {
        const char* record;
        // A plain function pointer is enough because the lambdas capture nothing. They discard the
        // record, since only whether reading throws is of interest.
        void (*read)(const Node&);
        int capacity;
    };
    const Case cases[] = {
        {"Frame::Result", [](const Node& n) { Read<QC::Frame::Result>(n); }, 16},
        {"Stream::StreamResult", [](const Node& n) { Read<QC::Stream::StreamResult>(n); }, 16},
        {"Trigger::Result", [](const Node& n) { Read<QC::Trigger::Result>(n); }, 16},
        {"SizeDistribution::SizeDistributionCounters",
         [](const Node& n) { Read<QC::SizeDistribution::SizeDistributionCounters>(n); }, 17},
        {"OutOfSequence::Result", [](const Node& n) { Read<QC::OutOfSequence::Result>(n); }, 20},
        {"Latency::Basic::Result", [](const Node& n) { Read<QC::Latency::Basic::Result>(n); }, 21},
        {"Latency::Tracker::Result", [](const Node& n) { Read<QC::Latency::Tracker::Result>(n); }, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_NO_THROW(c.read(Node(Nodes{Long(1), ManyCounters(c.capacity)})));
        // One counter above the limit must throw. For Frame::Result 16 counters are read and 17
        // fail, so changing a record's capacity means changing this table too.
        EXPECT_THROW(c.read(Node(Nodes{Long(1), ManyCounters(c.capacity + 1)})), std::out_of_range);
    }
}

TEST(ResultRecordTest, CounterListsOfDifferentLengthsFailTheReply) {
    // Two counter numbers with a single value cannot be paired, and this raises runtime_error, not
    // the out_of_range used for too many counters.
    EXPECT_THROW(Read<QC::OutOfSequence::Result>(Node(Nodes{Long(1), Counters({100, 110}, {5})})), std::runtime_error);
}

TEST(ResultRecordTest, AHistoryHoldsTheIntervalReadingsFirstAndTheCumulativeOnesSecond) {
    // A history node holds the timestamp, a list of interval readings and a list of cumulative
    // readings. The lists differ in length here, two against one, so swapping them would be
    // noticed.
    const Node node(Nodes{Long(9), Node(Nodes{Counters({170}, {1}), Counters({170}, {2})}),
                          Node(Nodes{Counters({100, 170}, {3, 4})})});
    const auto history = Read<QC::Latency::Basic::History>(node);
    EXPECT_EQ(history.timestamp, 9);
    ASSERT_EQ(history.interval.size(), 2u);
    EXPECT_EQ(Entries(history.interval[0]), (EntryList{{170, 1}}));
    EXPECT_EQ(Entries(history.interval[1]), (EntryList{{170, 2}}));
    ASSERT_EQ(history.cumulative.size(), 1u);
    EXPECT_EQ(Entries(history.cumulative[0]), (EntryList{{100, 3}, {170, 4}}));

    // And it goes back on the wire the same way.
    const auto again = Read<QC::Latency::Basic::History>(Pack(history));
    // Compares the record read back after packing with the first one, so a field packed in the
    // wrong place would show up here.
    EXPECT_EQ(again.interval, history.interval);
    EXPECT_EQ(again.cumulative, history.cumulative);
}

TEST(ResultRecordTest, AnEmptyHistoryIsATimestampWithoutReadings) {
    // Both lists are present but empty, which is valid input and not the same as leaving the nodes
    // out.
    const auto history = Read<QC::Stream::History>(Node(Nodes{Long(5), Node(Nodes{}), Node(Nodes{})}));
    EXPECT_EQ(history.timestamp, 5);
    EXPECT_TRUE(history.interval.empty());
    EXPECT_TRUE(history.cumulative.empty());
}

TEST(ResultRecordTest, ATrackerHistoryPairsEachReadingWithItsBucketList) {
    // The wire order is timestamp, interval readings, cumulative readings, interval buckets,
    // cumulative buckets. A reading and its buckets are thus in separate lists and belong together
    // by index: interval[0] goes with intervalBuckets[0].
    const Node node(Nodes{Long(3), Node(Nodes{Counters({250}, {2})}), Node(Nodes{Counters({250}, {3})}),
                          Node(Nodes{Node(std::vector<long long>{10, 20})}),
                          Node(Nodes{Node(std::vector<long long>{11, 21, 31})})});
    const auto history = Read<QC::Latency::Tracker::ResultHistory>(node);
    EXPECT_EQ(history.timestamp, 3);
    ASSERT_EQ(history.interval.size(), 1u);
    EXPECT_EQ(history.interval[0].at(QC::Latency::Tracker::CounterId::BucketCount), 2);
    EXPECT_EQ(history.cumulative[0].at(QC::Latency::Tracker::CounterId::BucketCount), 3);
    EXPECT_EQ(history.intervalBuckets, (std::vector<QC::Latency::Tracker::Buckets>{{10, 20}}));
    EXPECT_EQ(history.cumulativeBuckets, (std::vector<QC::Latency::Tracker::Buckets>{{11, 21, 31}}));

    // A single reading has its bucket list as the third node, directly after the counters, which
    // may be empty.
    const auto result =
        Read<QC::Latency::Tracker::Result>(Node(Nodes{Long(4), Counters({}, {}), Node(std::vector<long long>{7, 8})}));
    EXPECT_EQ(result.buckets, (QC::Latency::Tracker::Buckets{7, 8}));
}

TEST(ResultRecordTest, SizeCountsFollowTheCountersAsAnOrderedMap) {
    // Sizes use the same pair of parallel lists as counters. They arrive as 1518 then 64, but the
    // map sorts them, giving 64 with 9 and 1518 with 2.
    const Node sizes(Nodes{Node(std::vector<int>{1518, 64}), Node(std::vector<long long>{2, 9})});
    const auto distribution =
        Read<QC::SizeDistribution::SizeDistributionCounters>(Node(Nodes{Long(8), Counters({180}, {1}), sizes}));
    EXPECT_EQ(distribution.timestamp, 8);
    EXPECT_EQ(distribution.counters.at(QC::SizeDistribution::CounterId::PacketCountAboveMaximum), 1);
    EXPECT_EQ(distribution.sizeCounts, (std::map<int, long long>{{64, 9}, {1518, 2}}));

    // The same node is read through a second record type, which must decode the size counts in the
    // same way.
    const auto modifier = Read<QC::Frame::FrameSizeModifierResult>(Node(Nodes{Long(8), Counters({}, {}), sizes}));
    EXPECT_EQ(modifier.sizeCounts, distribution.sizeCounts);
}

TEST(ResultRecordTest, ANewRuntimeStatusIsNowInactiveAndWithoutError) {
    using namespace std::chrono;
    // Taking the clock before and after construction brackets the timestamp, which must be in
    // microseconds since the epoch.
    const auto before = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    QC::Stream::RuntimeStatusResult status;
    const auto after = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(status.timestamp, before);
    EXPECT_LE(status.timestamp, after);

    using Id = QC::Stream::RuntimeStatusId;
    // A new status already has all three keys. Inactive is stored as 1, not 0, while 0 in the two
    // error entries means no error.
    EXPECT_EQ(status.status, (std::map<Id, int>{{Id::TransmitState, 1}, {Id::ErrorStatus, 0}, {Id::ErrorSource, 0}}));

    status.setActive(true);
    status.setError(QC::Stream::TransmitErrorStatus::OutOfResources, QC::Stream::TransmitErrorSource::TxUser);
    // Active is stored as 2. The error calls store the enum values, 1 for OutOfResources and 3 for
    // TxUser.
    EXPECT_EQ(status.status, (std::map<Id, int>{{Id::TransmitState, 2}, {Id::ErrorStatus, 1}, {Id::ErrorSource, 3}}));
    status.setActive(false);
    EXPECT_EQ(status.status.at(Id::TransmitState), 1);
}

TEST(ResultRecordTest, ARuntimeStatusReplyOverwritesOnlyTheKeysItCarries) {
    // Key 1 is the transmit state and its 2 replaces the initial 1. The two error keys are not
    // sent and keep their initial 0, while 555, which has no name here, is added as a fourth
    // entry.
    const Node reply(Nodes{Long(77), Node(Nodes{Node(std::vector<int>{1, 555}), Node(std::vector<int>{2, 6})})});
    const auto status = Read<QC::Stream::RuntimeStatusResult>(reply);
    using Id = QC::Stream::RuntimeStatusId;
    EXPECT_EQ(status.timestamp, 77);
    EXPECT_EQ(status.status,
              (std::map<Id, int>{{Id::TransmitState, 2}, {Id::ErrorStatus, 0}, {Id::ErrorSource, 0}, {Id(555), 6}}));
}

TEST(ResultRecordTest, ACaptureIsTheTimestampAndTheFramesWithTheirRawBytes) {
    // The explicit length is needed because the data starts with a zero byte: without it the
    // string would end there and be empty.
    const std::string bytes("\x00\xff\x08\x00", 4);
    const Node frame(Nodes{Long(11), Node(std::vector<std::string>{bytes})});
    const auto capture = Read<QC::Capture::CaptureResult>(Node(Nodes{Long(10), Node(Nodes{frame})}));
    EXPECT_EQ(capture.timestamp, 10);
    ASSERT_EQ(capture.frames.size(), 1u);
    EXPECT_EQ(capture.frames[0].timestamp, 11);
    // The bytes must come out unsigned and complete, including 0xff and the zeros at both ends.
    EXPECT_EQ(capture.frames[0].bytes, (std::vector<unsigned char>{0x00, 0xff, 0x08, 0x00}));

    const auto empty = Read<QC::Capture::CaptureResult>(Node(Nodes{Long(12), Node(Nodes{})}));
    EXPECT_EQ(empty.timestamp, 12);
    EXPECT_TRUE(empty.frames.empty());
}

// The interface monitor, multi-client and capture status maps grow with what the server sends.
TEST(ResultRecordTest, GrowableReadingsTakeAnyNumberOfCounters) {
    // 40 counters are more than the largest fixed capacity tested above, which is 28.
    const auto monitor = Read<QC::InterfaceMonitor::InterfaceMonitorResult>(Node(Nodes{Long(1), ManyCounters(40)}));
    EXPECT_EQ(monitor.counters.size(), 40u);

    const Node history(Nodes{Long(2), Node(Nodes{ManyCounters(50)}), Node(Nodes{Counters({601}, {4})})});
    const auto multiClient = Read<QC::HTTP::MultiClient::History>(history);
    EXPECT_EQ(multiClient.timestamp, 2);
    ASSERT_EQ(multiClient.interval.size(), 1u);
    EXPECT_EQ(multiClient.interval[0].size(), 50u);
    EXPECT_EQ(multiClient.cumulative[0].at(QC::HTTP::MultiClient::CounterId::State_Listen), 4);

    // Reads the same node as another area's history. Number 601, State_Listen for the
    // multi-client, is reached here by casting the bare number.
    const auto monitorHistory = Read<QC::InterfaceMonitor::History>(history);
    EXPECT_EQ(monitorHistory.cumulative[0].at(QC::InterfaceMonitor::CounterId(601)), 4);

    QC::Capture::StatusInfo status;
    // The status is a map by itself, so its node is just the pair of lists, without a timestamp in
    // front.
    Unpack(Counters({140, 100}, {1, 12}), status);
    EXPECT_EQ(status.at(QC::Capture::StatusInfoId::PacketCount), 12);
}

}  // namespace
