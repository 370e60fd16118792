// The receive counters of a traffic port: the all-frames merge, the snapshot, and the history
// of samples with its insert rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "support/ObjectTestSupport.h"
#include "core/PrivateExceptions.h"
#include "support/TrafficServerTestSupport.h"
#include "port/ZephrodynePort.h"
#include "port/ZephrodynePortResultData.h"
#include "port/ZephrodynePortResultHistory.h"
#include "port/ZephrodynePortResultRxData.h"
#include "port/ZephrodynePortResultSnapshot.h"

namespace {

using namespace ServerTest;
using API::ZephrodynePortResultData;
using API::ZephrodynePortResultRxData;
using Counters = Comm::Port::Counters;
using Id = Comm::Port::CounterId;

// Drives the receive results against a test server whose counters and history are set by hand
// before a refresh. A reply carries a unicast and a broadcast counter map; the merge combines them
// into the all-frames view and asks for the sampling interval when neither map has a duration. The
// snapshot updates its views in place, while the history places samples in lists ordered by time
// stamp. Requests and logged warnings are checked as well as values, so a test clears the request
// record, or starts a log capture, before the step it measures.
std::vector<std::string> Warnings(const TreeTest::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
        if (line.first == Quorvane::Logging::WARNING) lines.push_back(line.second);
    return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// This text has one space after the exclamation mark and the next has two, so a search for either
// does not match the other. The tests can thus tell a value absent from both maps from a time
// stamp usable in one map alone.
const std::string OldServer = "An old server version is detected! Please update";
const std::string OldServerTimestamp = "An old server version is detected!  Please update";

TEST(RxAllMerge, SumsCountsAndPicksExtremesTimestampsAndDurations) {
    // Counts add up, a minimum or maximum takes the extreme, and a value found in one map is taken
    // over. A duration of 0 gives way to another without a warning, so 1000 and 0 give 1000, but
    // two zeros are logged as unicast chosen. In the last row LLONG_MAX + 2 wraps to LLONG_MIN +
    // 1, and LLONG_MIN - 1 to LLONG_MAX.
    const struct {
        const char* name;
        Counters unicast, broadcast, merged;
        std::vector<std::string> warnings;
    } cases[] = {
        {"sums and extremes",
         {{Id::Timestamp, 7}, {Id::PacketCount, 5}, {Id::ByteCount, 500}, {Id::FramesizeMinimum, 64},
          {Id::FramesizeMaximum, 1518}, {Id::TimestampFirst, 3}, {Id::IntervalDuration, 1000}},
         {{Id::Timestamp, 7}, {Id::PacketCount, 3}, {Id::ByteCount, 180}, {Id::FramesizeMinimum, 60},
          {Id::FramesizeMaximum, 9000}, {Id::TimestampLast, 6}, {Id::IntervalDuration, 0}},
         {{Id::PacketCount, 8}, {Id::ByteCount, 680}, {Id::Timestamp, 7}, {Id::TimestampFirst, 3},
          {Id::TimestampLast, 6}, {Id::FramesizeMinimum, 60}, {Id::FramesizeMaximum, 9000}, {Id::IntervalDuration, 1000}},
         {}},
        {"nothing reported",
         {{Id::IntervalDuration, 5}},
         {{static_cast<Id>(180), 1}},
         {{Id::PacketCount, 0}, {Id::ByteCount, 0}, {Id::Timestamp, 0}, {Id::IntervalDuration, 5}},
         {OldServer, OldServer, OldServer}},
        {"broadcast time stamp only, conflicting durations",
         {{Id::Timestamp, 0}, {Id::PacketCount, 1}, {Id::ByteCount, 1}, {Id::IntervalDuration, 0}},
         {{Id::Timestamp, 9}, {Id::IntervalDuration, 0}},
         {{Id::PacketCount, 1}, {Id::ByteCount, 1}, {Id::Timestamp, 9}, {Id::IntervalDuration, 0}},
         {OldServerTimestamp, "selecting unicast interval duration"}},
        {"conflicting time stamps",
         {{Id::Timestamp, 5}, {Id::PacketCount, 1}, {Id::ByteCount, 1}, {Id::IntervalDuration, 4}},
         {{Id::Timestamp, 6}, {Id::IntervalDuration, 8}},
         {{Id::PacketCount, 1}, {Id::ByteCount, 1}, {Id::Timestamp, 5}, {Id::IntervalDuration, 4}},
         {"selecting unicast timestamp", "selecting unicast interval duration"}},
        {"sums past the limit wrap, as every counter sum",
         {{Id::Timestamp, 1}, {Id::PacketCount, LLONG_MAX}, {Id::ByteCount, LLONG_MIN}, {Id::IntervalDuration, 1}},
         {{Id::Timestamp, 1}, {Id::PacketCount, 2}, {Id::ByteCount, -1}},
         {{Id::PacketCount, LLONG_MIN + 1}, {Id::ByteCount, LLONG_MAX}, {Id::Timestamp, 1}, {Id::IntervalDuration, 1}},
         {}},
    };
    for (const auto& c : cases) {
        TreeTest::LogCapture log;
        int asked = 0;
        // The last argument is a function so that the interval is requested at need. Each row has
        // a duration in at least one map, hence no call is expected and 777 must not turn up in a
        // result.
        const Counters merged = API::Detail::MergeRxAll(c.unicast, c.broadcast, [&] {
            ++asked;
            return 777LL;
        });
        EXPECT_EQ(merged, c.merged) << c.name;
        EXPECT_EQ(asked, 0) << c.name;
        const std::vector<std::string> warnings = Warnings(log);
        ASSERT_EQ(warnings.size(), c.warnings.size()) << c.name;
        for (std::size_t i = 0; i < warnings.size(); ++i)
            EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << c.name << ": " << warnings[i];
    }
    // A map read from the wire may repeat an id: its first entry counts, as a lookup finds it.
    // Ids other than the merged ones are left out.
    Counters::Keys keys;
    Counters::Values values;
    for (const auto& [id, value] : {std::pair<int, long long>{100, 2}, {100, 90}, {105, 50}, {120, 4}, {170, 3}, {170, 8}}) {
        keys.push_back(static_cast<Id>(id));
        values.push_back(value);
    }
    const Counters repeated(keys, values);
    // The packet count is 2 + 1 = 3, with the repeated 90 ignored, and the duration is the first 3
    // rather than 8. The byte count 10 comes from broadcast alone.
    EXPECT_EQ(API::Detail::MergeRxAll(repeated, {{Id::Timestamp, 4}, {Id::PacketCount, 1}, {Id::ByteCount, 10}},
                                      [] { return 0LL; }),
              Counters({{Id::PacketCount, 3}, {Id::ByteCount, 10}, {Id::Timestamp, 4}, {Id::IntervalDuration, 3}}));
    // Without an interval duration in either map, the sampling interval stands in.
    const Counters filled = API::Detail::MergeRxAll({{Id::Timestamp, 1}}, {{Id::Timestamp, 1}}, [] { return 10000000000LL; });
    EXPECT_EQ(filled.at(Id::IntervalDuration), 10000000000LL);
}

// RxUnicast is named in the snapshot test below, through the order of its views. A value outside
// the enumeration gives "UNKNOWN" and does not throw.
TEST(ConvertCounterType, NamesTheThreeClasses) {
    EXPECT_EQ(API::ConvertCounterType(ZephrodynePortResultRxData::RxAll), "RxAll");
    EXPECT_EQ(API::ConvertCounterType(ZephrodynePortResultRxData::RxBroadcast), "RxBroadcast");
    EXPECT_EQ(API::ConvertCounterType(static_cast<ZephrodynePortResultRxData::CounterType>(7)), "UNKNOWN");
}

// The flag decides whether the server offers the requests that read several ports at once.
ServerOptions OneInterface(bool batches = false) {
    ServerOptions options;
    options.interfaces = {MakeDescriptor("nontrunk", "00:01", {RemoteId(5LL)})};
    options.portBatches = batches;
    return options;
}

// port must stay declared before id: members are initialised in declaration order, and id is read
// from port. The id text is what the server's request record shows after the command name.
struct PortSession : Session {
    explicit PortSession(bool batches = false)
        : Session(OneInterface(batches)), port(api->PortCreate("nontrunk-1")), id(port->getRemoteId().toString()) {}
    API::ZephrodynePort* port;
    std::string id;
};

// Both maps carry the time stamp t, and broadcast holds one packet of 60 bytes whatever the
// arguments, so the all-frames packet count is frames + 1: Sample(30, 6) merges to 7. Without the
// duration neither map has one, and building the sample makes the merge ask the server.
Comm::Port::Snapshot Sample(long long t, long long frames, bool withDuration = true) {
    Counters unicast{{Id::Timestamp, t}, {Id::PacketCount, frames}, {Id::ByteCount, frames * 100}};
    if (withDuration) unicast[Id::IntervalDuration] = 1000000000LL;
    return {unicast, {{Id::Timestamp, t}, {Id::PacketCount, 1}, {Id::ByteCount, 60}}};
}

TEST(PortResultSnapshot, KeepsItsViewsAcrossRefreshesAndTakesAReplyWholeOrNotAtAll) {
    PortSession s;
    // The duration stands in the broadcast map alone: the merge finds it there and sends no
    // request, but the snapshot's own getter reads unicast and throws.
    s.server.setCounters({111, {{{Id::Timestamp, 50}, {Id::PacketCount, 5}, {Id::ByteCount, 500}},
                                {{Id::Timestamp, 50}, {Id::PacketCount, 3}, {Id::ByteCount, 180},
                                 {Id::IntervalDuration, 1000000000LL}}}});
    API::ZephrodynePortResultSnapshot* snapshot = s.port->ResultGet();
    ZephrodynePortResultRxData* all = snapshot->RxAllGet();
    EXPECT_EQ(all->PacketCountGet(), 8);
    // The CRC adds 4 bytes to each packet: 680 + 4 * 8 = 712.
    EXPECT_EQ(all->ByteCountWithCRCGet(), 712);
    EXPECT_EQ(all->IntervalDurationGet(), 1000000000LL);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 111);
    EXPECT_EQ(snapshot->TimestampGet(), 50);
    EXPECT_THROW(snapshot->IntervalDurationGet(), API::PrivateExceptions::CounterUnavailable);  // the unicast one
    EXPECT_EQ(s.server.count("Port.GetIntervalDuration"), 0u);

    // A malformed reply changes nothing.
    Quorvane::RPC::RecursiveAttribute keys = Quorvane::RPC::Pack(std::vector<int>{100, 110});
    // One value for two keys. The reply's outer time stamp 222 is well formed, so its absence
    // afterwards shows that the whole reply is decoded before the snapshot takes over a part of
    // it.
    Quorvane::RPC::RecursiveAttribute values = Quorvane::RPC::Pack(std::vector<long long>{1});
    Quorvane::RPC::RecursiveAttribute map(std::vector<Quorvane::RPC::RecursiveAttribute>{keys, values});
    s.server.setCountersTree(Quorvane::RPC::RecursiveAttribute(std::vector<Quorvane::RPC::RecursiveAttribute>{
        Quorvane::RPC::Pack(222LL), Quorvane::RPC::RecursiveAttribute(std::vector<Quorvane::RPC::RecursiveAttribute>{
                                        map, Quorvane::RPC::Pack(Counters())})}));
    try {
        snapshot->Refresh();
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Deserialization failed for std::map: number of keys != number of values.");
    }
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 111);
    EXPECT_EQ(snapshot->RxUnicastGet()->PacketCountGet(), 5);

    // A failed sampling-interval request: the time stamp and the unicast and broadcast views
    // took the reply before the merge asked, RxAll keeps its counters, and the failure leaves.
    s.server.setCounters({333, {{{Id::Timestamp, 60}, {Id::PacketCount, 9}, {Id::ByteCount, 900}}, {}}});
    s.server.failCommand("Port.GetIntervalDuration");
    {
        TreeTest::LogCapture log;
        EXPECT_THROW(snapshot->Refresh(), API::ConfigError);
        // The merge's warning (no broadcast time stamp) is logged once, before the request.
        const std::vector<std::string> warnings = Warnings(log);
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [](const std::string& l) { return l.find(OldServerTimestamp) != std::string::npos; }),
                  1);
    }
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 333);
    EXPECT_EQ(snapshot->RxUnicastGet()->PacketCountGet(), 9);
    EXPECT_THROW(snapshot->RxBroadcastGet()->PacketCountGet(), API::PrivateExceptions::CounterUnavailable);
    EXPECT_EQ(snapshot->RxAllGet(), all);
    // The old total 5 + 3 = 8 now stands next to a unicast count of 9: after this failure the
    // views disagree until a refresh succeeds.
    EXPECT_EQ(all->PacketCountGet(), 8);

    // Neither map has an interval duration: the sampling interval stands in.
    s.server.healCommand("Port.GetIntervalDuration");
    snapshot->Refresh();
    EXPECT_EQ(snapshot->RxAllGet(), all);
    EXPECT_EQ(all->PacketCountGet(), 9);
    EXPECT_EQ(all->IntervalDurationGet(), 1000000000LL);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 333);

    // The views can still be fetched after Clear, but they are empty, so the throw comes from
    // reading a counter and not from RxAllGet. The refresh time goes back to 0.
    snapshot->Clear();
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 0);
    EXPECT_THROW(snapshot->RxAllGet()->PacketCountGet(), API::PrivateExceptions::CounterUnavailable);
    try {
        snapshot->TimestampGet();
        ADD_FAILURE();
    } catch (const API::PrivateExceptions::CounterUnavailable& e) {
        EXPECT_STREQ(e.what(), "The counter Timestamp is unavailable");
    }
    std::vector<std::string> order;
    for (const auto* child : snapshot->GetMetaDataChildren())
        order.push_back(API::ConvertCounterType(dynamic_cast<const ZephrodynePortResultRxData*>(child)->CounterTypeGet()));
    EXPECT_EQ(order, (std::vector<std::string>{"RxUnicast", "RxBroadcast", "RxAll"}));
}

TEST(PortResultSnapshot, ByteCountWithCRCPastTheLimitWraps) {
    PortSession s;
    // LLONG_MAX / 2 is 2^62 - 1, and four times that is 2^64 - 4, which a signed 64-bit number
    // holds as -4. The byte count LLONG_MAX plus -4 gives the expected value.
    s.server.setCounters({1, {{{Id::Timestamp, 1}, {Id::PacketCount, LLONG_MAX / 2}, {Id::ByteCount, LLONG_MAX},
                               {Id::IntervalDuration, 1}},
                              {}}});
    EXPECT_EQ(s.port->ResultGet()->RxUnicastGet()->ByteCountWithCRCGet(), LLONG_MAX - 4);  // 4 * packets is -4
}

std::vector<long long> Times(const std::vector<ZephrodynePortResultData*>& samples) {
    std::vector<long long> times;
    for (const ZephrodynePortResultData* s : samples) times.push_back(s->TimestampGet());
    return times;
}

TEST(PortResultHistory, MergesEachReplyByTheInsertRule) {
    PortSession s;
    // The history returned below already holds this reply, without an explicit Refresh.
    s.server.setHistory({100, {Sample(10, 1), Sample(20, 2), Sample(30, 3)}, {Sample(30, 6)}});
    API::ZephrodynePortResultHistory* history = s.port->ResultHistoryGet();
    EXPECT_EQ(Times(history->IntervalGet()), (std::vector<long long>{10, 20, 30}));
    ZephrodynePortResultData* twenty = history->IntervalGetByTime(20);
    EXPECT_EQ(history->IntervalLatestGet(), twenty);  // the last one is still running
    // The latest cumulative sample is the last of its list, unlike the interval one: 6 + 1 = 7
    // packets.
    EXPECT_EQ(history->CumulativeLatestGet()->RxAllGet()->PacketCountGet(), 7);
    EXPECT_EQ(twenty->ParentGet(), history);
    // Samples have the history as parent, yet they are left out of its child listing and of the
    // description checked below.
    EXPECT_TRUE(history->GetMetaDataChildren().empty());

    TreeTest::LogCapture log;
    // Against the held 10, 20, 30: 5 lies before the first and is dropped, 20 and 30 match and are
    // updated in place, 25 falls between two held samples and is dropped, and 40 lies past the
    // last and is appended. A pointer to a held sample therefore survives the refresh.
    s.server.setHistory({200, {Sample(5, 0), Sample(20, 12), Sample(25, 0), Sample(30, 13), Sample(40, 4)}, {}});
    history->Refresh();
    EXPECT_EQ(Times(history->IntervalGet()), (std::vector<long long>{10, 20, 30, 40}));
    EXPECT_EQ(history->IntervalGetByIndex(1), twenty);
    EXPECT_EQ(twenty->RxUnicastGet()->PacketCountGet(), 12);
    EXPECT_EQ(history->RefreshTimestampGet(), 200);
    const std::vector<std::string> warnings = Warnings(log);
    EXPECT_TRUE(Contains(warnings, "Cannot insert received snapshot @ 5[ns] before first stored snapshot @ 10[ns]"));
    EXPECT_TRUE(Contains(warnings, "Cannot insert received snapshot @ 25[ns] before stored snapshot @ 30[ns]"));

    // The time must match a sample exactly; 21 does not fall back to the one at 20.
    EXPECT_THROW(history->IntervalGetByTime(21), API::PrivateExceptions::OutOfRange);
    EXPECT_THROW(history->CumulativeGetByIndex(history->CumulativeLengthGet()), API::PrivateExceptions::OutOfRange);
    const std::string described = history->DescriptionGet();
    EXPECT_NE(described.find("Sampling.BufferLength: 60"), std::string::npos) << described;
    EXPECT_EQ(described.find("ZephrodynePortResultData"), std::string::npos) << described;
}

TEST(PortResultHistory, RefusesAReplyWithASampleWithoutTimeStampAndAsksTheIntervalForEachSampleBuilt) {
    PortSession s;
    s.server.setHistory({100, {Sample(10, 1)}, {}});
    API::ZephrodynePortResultHistory* history = s.port->ResultHistoryGet();

    Comm::Port::Snapshot untimed = Sample(30, 3);
    // The broadcast map keeps its time stamp, so it is the unicast one that a sample cannot do
    // without. Sample 20 before it is well formed but is not stored either: the time stamps of the
    // reply are checked first, and the held list and refresh time stay as they were.
    untimed.unicast = Counters{{Id::PacketCount, 3}};
    s.server.setHistory({200, {Sample(20, 2), untimed}, {}});
    EXPECT_THROW(history->Refresh(), API::PrivateExceptions::CounterUnavailable);
    EXPECT_EQ(Times(history->IntervalGet()), std::vector<long long>{10});
    EXPECT_EQ(history->RefreshTimestampGet(), 100);

    s.server.clearRequests();
    s.server.intervalDuration = 2000000000LL;
    s.server.setHistory({300, {Sample(20, 2, false), Sample(30, 3, false)}, {Sample(30, 5, false)}});
    history->Refresh();
    // Samples 20 and 30 of the interval list and 30 of the cumulative list are built.
    EXPECT_EQ(s.server.count("Port.GetIntervalDuration"), 3u);
    EXPECT_EQ(history->IntervalGetByTime(30)->RxAllGet()->IntervalDurationGet(), 2000000000LL);
    // The requested duration goes into the all-frames view; the unicast map, which the sample's
    // own getter reads, stays without it.
    EXPECT_THROW(history->IntervalGetByTime(30)->IntervalDurationGet(), API::PrivateExceptions::CounterUnavailable);
}

TEST(PortResultHistory, BuildsASampleThatTheInsertRuleDropsBeforeItDropsIt) {
    // Held: interval samples 10, 20, 30 and cumulative 30, each with its interval duration. A
    // received sample is built before the rule places it, so a dropped one asks the sampling
    // interval when its maps lack the interval duration, logs what its merge logs before the
    // drop, and a failed request stops the refresh there.
    const Comm::Port::Snapshot broadcastUntimed{{{Id::Timestamp, 25}, {Id::PacketCount, 1}, {Id::ByteCount, 100}},
                                                {{Id::PacketCount, 1}, {Id::ByteCount, 60}}};
    // In the first row 5, 25 and the cumulative 20 lack the duration and cost one request each,
    // while 15 has it: three requests for four drops. In the last row 20 is updated to 12 and 40
    // appended before 25 asks and fails, so 50 is not appended, and the cumulative 5, which would
    // have logged a drop, is not reached.
    const struct {
        const char* name;
        std::vector<Comm::Port::Snapshot> interval, cumulative;
        bool failing;
        std::size_t asked;
        std::vector<std::string> warnings;  // in order
        std::vector<long long> intervalTimes;
        // Unicast packets of the held sample 20: 2 if the reply left it alone, 12 if it was
        // updated.
        long long twentyFrames;
    } cases[] = {
        {"dropped samples without the interval duration ask it, one with it does not",
         {Sample(5, 0, false), Sample(25, 0, false), Sample(15, 0)},
         {Sample(20, 0, false)},
         false,
         3,
         {"@ 5[ns] before first stored snapshot @ 10[ns]", "@ 25[ns] before stored snapshot @ 30[ns]",
          "@ 15[ns] before stored snapshot @ 20[ns]", "@ 20[ns] before first stored snapshot @ 30[ns]"},
         {10, 20, 30},
         2},
        {"a dropped sample's merge logs before the drop",
         {broadcastUntimed},
         {},
         false,
         1,
         {OldServerTimestamp, "@ 25[ns] before stored snapshot @ 30[ns]"},
         {10, 20, 30},
         2},
        {"a failed request stops the refresh at the dropped sample, after the update and append before it",
         {Sample(20, 12), Sample(40, 4), Sample(25, 0, false), Sample(50, 5)},
         {Sample(5, 0)},
         true,
         1,
         {},
         {10, 20, 30, 40},
         12},
    };
    for (const auto& c : cases) {
        PortSession s;
        s.server.setHistory({100, {Sample(10, 1), Sample(20, 2), Sample(30, 3)}, {Sample(30, 6)}});
        API::ZephrodynePortResultHistory* history = s.port->ResultHistoryGet();
        ZephrodynePortResultData* twenty = history->IntervalGetByTime(20);
        s.server.clearRequests();
        if (c.failing) s.server.failCommand("Port.GetIntervalDuration");
        s.server.setHistory({200, c.interval, c.cumulative});
        TreeTest::LogCapture log;
        if (c.failing)
            EXPECT_THROW(history->Refresh(), API::ConfigError) << c.name;
        else
            EXPECT_NO_THROW(history->Refresh()) << c.name;
        EXPECT_EQ(s.server.count("Port.GetIntervalDuration"), c.asked) << c.name;
        const std::vector<std::string> warnings = Warnings(log);
        EXPECT_EQ(warnings.size(), c.warnings.size()) << c.name;
        // The size check above does not stop the test, so the shorter length keeps both indexes in
        // range.
        for (std::size_t i = 0; i < std::min(warnings.size(), c.warnings.size()); ++i)
            EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << c.name << ": " << warnings[i];
        // The refresh time is stored before the samples are placed, so it reads 200 even in the
        // row that throws, in contrast to a reply refused for a missing time stamp.
        EXPECT_EQ(history->RefreshTimestampGet(), 200) << c.name;
        EXPECT_EQ(Times(history->IntervalGet()), c.intervalTimes) << c.name;
        EXPECT_EQ(history->IntervalGetByTime(20), twenty) << c.name;
        EXPECT_EQ(twenty->RxUnicastGet()->PacketCountGet(), c.twentyFrames) << c.name;
        EXPECT_EQ(Times(history->CumulativeGet()), std::vector<long long>{30}) << c.name;
        EXPECT_EQ(history->CumulativeGetByIndex(0)->RxAllGet()->PacketCountGet(), 7) << c.name;
    }
}

TEST(PortResultHistory, ANewSamplingIntervalOrAClearEmptiesTheLists) {
    PortSession s;
    s.server.setHistory({100, {Sample(10, 1), Sample(20, 2)}, {Sample(20, 3)}});
    API::ZephrodynePortResultHistory* history = s.port->ResultHistoryGet();

    history->SamplingBufferLengthSet(10);
    EXPECT_EQ(history->SamplingBufferLengthGet(), 10);
    EXPECT_EQ(history->IntervalLengthGet(), 2u);

    // A refusal by the server must leave the stored samples in place; they are dropped once the
    // new interval is accepted.
    s.server.failCommand("Port.SetIntervalDuration");
    EXPECT_THROW(history->SamplingIntervalDurationSet(2000000000LL), API::ConfigError);
    EXPECT_EQ(history->IntervalLengthGet(), 2u);
    s.server.healCommand("Port.SetIntervalDuration");

    // The proxy tests as false once its object is destroyed, which shows that emptying the list
    // deletes the samples, so raw pointers taken from it no longer hold.
    proxy::Proxy<ZephrodynePortResultData> held(history->IntervalGetByIndex(0));
    history->SamplingIntervalDurationSet(2000000000LL);
    EXPECT_EQ(history->SamplingIntervalDurationGet(), 2000000000LL);
    EXPECT_EQ(history->IntervalLengthGet() + history->CumulativeLengthGet(), 0u);
    // Emptying the lists does not reset the refresh time, unlike the snapshot's Clear.
    EXPECT_EQ(history->RefreshTimestampGet(), 100);
    EXPECT_FALSE(held);
    EXPECT_THROW(history->IntervalLatestGet(), API::PrivateExceptions::OutOfRange);

    history->Refresh();
    s.server.clearRequests();
    s.port->ResultClear();  // the history alone exists here
    EXPECT_EQ(history->IntervalLengthGet() + history->CumulativeLengthGet(), 0u);
    // One reset request and no other: the lists are emptied without a fetch.
    EXPECT_EQ(s.server.requests(), std::vector<std::string>{"Port.ResetCounters " + s.id});
}

TEST(PortResults, RefreshInOneBatchPerServerWhenTheServerOffersIt) {
    PortSession s(true);
    // A second port on the same interface gives the server two ids to put into one batch.
    API::ZephrodynePort* second = s.api->PortCreate("nontrunk-1");
    s.server.setCounters({10, {{{Id::Timestamp, 1}, {Id::IntervalDuration, 1}}, {}}});
    s.server.setHistory({10, {Sample(10, 1)}, {}});
    // The getters create the results and fetch the replies stamped 10, so the requests they send
    // must be cleared before the batch is measured.
    std::vector<API::AbstractRefreshableResult*> results{s.port->ResultGet(), second->ResultGet(),
                                                         s.port->ResultHistoryGet(), second->ResultHistoryGet()};
    s.server.setCounters({20, {{{Id::Timestamp, 2}, {Id::IntervalDuration, 1}}, {}}});
    s.server.setHistory({20, {Sample(10, 1), Sample(20, 2)}, {}});
    s.server.clearRequests();
    s.root->ResultsRefresh(results);
    const std::string ids = s.id + "," + second->getRemoteId().toString();
    // Four results take two requests: one per kind of counters, each with the ids in the order the
    // results were listed.
    EXPECT_EQ(s.server.requests(),
              (std::vector<std::string>{"Port.GetCounters/Batch " + ids, "Port.GetHistoryCounters/Batch " + ids}));
    EXPECT_EQ(second->ResultGet()->RefreshTimestampGet(), 20);
    EXPECT_EQ(second->ResultHistoryGet()->IntervalLengthGet(), 2u);
}

}  // namespace
