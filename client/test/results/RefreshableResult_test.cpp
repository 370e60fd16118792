// Batched refresh of results on one connection: grouping by class, one batched request per
// class where the server offers it, single requests where it does not, acceptance split from
// sending, and malformed or failing batch replies.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/ChildObjects.h"
#include "core/Exception.h"
#include "core/PublicExceptions.h"
#include "Quorvane/RPC/Client.h"
#include "results/RefreshResults.h"
#include "results/RefreshableResultImpl.h"
#include "support/RefreshTestSupport.h"

namespace {

using namespace RefreshTest;
using API::AbstractRefreshableResult;

// Three tallies and two gauges, interleaved, on one connection.
struct Mixed {
    // The classes alternate in `all`, so a refresh has to regroup the objects. With the server's
    // tag 100 the ids give frames 101, 102 and 103 and the gauges' scales give 102 and 110, so a
    // record handed to the wrong object of its class shows up as a wrong value.
    explicit Mixed(Client& client) {
        t1 = tallies.Add(new TallyResult(nullptr, "t1", client, 1, accepted));
        g1 = gauges.Add(new GaugeResult(nullptr, "g1", client, 1, 2, accepted));
        t2 = tallies.Add(new TallyResult(nullptr, "t2", client, 2, accepted));
        t3 = tallies.Add(new TallyResult(nullptr, "t3", client, 3, accepted));
        g2 = gauges.Add(new GaugeResult(nullptr, "g2", client, 2, 5, accepted));
        all = {t1, g1, t2, t3, g2};
    }
    std::vector<long long> frames() const { return {t1->counters.frames, t2->counters.frames, t3->counters.frames}; }
    std::vector<std::string> levels() const { return {g1->reading.level, g2->reading.level}; }

    // Declared before the containers because the result objects write their names into it; members
    // are destroyed in reverse order, so it outlives them.
    Accepted accepted;
    API::ChildObjects<TallyResult> tallies;
    API::ChildObjects<GaugeResult> gauges;
    TallyResult *t1, *t2, *t3;
    GaugeResult *g1, *g2;
    std::vector<AbstractRefreshableResult*> all;
};

TEST(BatchedRefresh, OneRequestPerClassAndEachObjectTakesTheRecordOfItsPosition) {
    ResultServer server(true, 100);
    Client client("127.0.0.1", server.port(), 5);
    Mixed results(client);

    // Five objects of two classes give two pending entries, one for a class and not one for an
    // object.
    const auto pending = API::Detail::RefreshResults(client, results.all);
    ASSERT_EQ(pending.size(), 2u);
    // Sent, but nothing is handed out before AcceptResults.
    ASSERT_TRUE(Eventually([&] { return server.requests().size() == 2; }));
    // The wait above comes first because the requests may reach the server after RefreshResults
    // has returned; reading the list at once could find it incomplete.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"Tally.GetCounters/Batch", "Gauge.GetReading/Batch"}));
    EXPECT_TRUE(results.accepted.empty());

    // Entries are accepted in class order, so the names below come out as t1, t2, t3, g1, g2
    // although the list given was t1, g1, t2, t3, g2.
    for (const auto& entry : pending) entry->AcceptResults();
    EXPECT_EQ(results.frames(), (std::vector<long long>{101, 102, 103}));
    EXPECT_EQ(results.levels(), (std::vector<std::string>{"102", "110"}));  // tag + id * scale
    EXPECT_EQ(results.accepted, (Accepted{"t1", "t2", "t3", "g1", "g2"}));
    // Still two: accepting hands out replies already asked for and sends nothing more.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(BatchedRefresh, WithoutTheBatchedCommandEachObjectIsRefreshedAloneBeforeReturning) {
    ResultServer server(false, 100);
    Client client("127.0.0.1", server.port(), 5);
    Mixed results(client);

    const auto pending = API::Detail::RefreshResults(client, results.all);
    // No waiting here, unlike the batched case: the single requests are finished when
    // RefreshResults returns, so the values are in place before any AcceptResults.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"Tally.GetCounters", "Tally.GetCounters", "Tally.GetCounters",
                                                           "Gauge.GetReading", "Gauge.GetReading"}));
    EXPECT_EQ(results.frames(), (std::vector<long long>{101, 102, 103}));
    EXPECT_EQ(results.levels(), (std::vector<std::string>{"102", "110"}));

    // The caller still gets one entry per class and can run the same accept loop whether or not
    // the server batches. Five names and five requests afterwards show that accepting neither
    // repeats a refresh nor reports an object twice.
    ASSERT_EQ(pending.size(), 2u);
    for (const auto& entry : pending) entry->AcceptResults();
    EXPECT_EQ(results.accepted.size(), 5u);
    EXPECT_EQ(server.requests().size(), 5u);
}

TEST(BatchedRefresh, RefreshObjectsOfOneClassSendsItsGroupInOneCall) {
    using Tallies = API::RefreshableResultImpl<TallyResult, Comm::Tally::GetCounters>;
    for (const bool batched : {true, false}) {
        ResultServer server(batched, 100);
        Client client("127.0.0.1", server.port(), 5);
        Mixed results(client);

        // The objects are given in reverse and without t2, so position and id disagree: the record
        // at position 0 belongs to t3 and must bring 103, not 101. t2 is not in the list and keeps
        // its frames at 0.
        const std::shared_ptr<API::AbstractAsyncResult> pending =
            Tallies::RefreshObjects(client, {results.t3, results.t1});
        if (batched) {
            ASSERT_TRUE(Eventually([&] { return server.requests().size() == 1; }));
            EXPECT_EQ(server.requests(), (std::vector<std::string>{"Tally.GetCounters/Batch"}));
            EXPECT_TRUE(results.accepted.empty());
        } else {
            EXPECT_EQ(server.requests(), (std::vector<std::string>{"Tally.GetCounters", "Tally.GetCounters"}));
        }
        pending->AcceptResults();
        EXPECT_EQ(results.accepted, (Accepted{"t3", "t1"})) << batched;
        EXPECT_EQ(results.frames(), (std::vector<long long>{101, 0, 103})) << batched;
    }
}

TEST(BatchedRefresh, AMalformedOrFailedBatchReplyChangesNoObject) {
    // What refuses the reply: the local verdict on too few records, the record without an object,
    // the server's error, or a value of the wrong kind (in the last record, after good ones).
    enum class Refusal { TooFew, TooMany, Server, WrongKind };
    struct Case {
        ResultServer::BatchReply reply;
        Refusal refusal;
    };
    const std::vector<Case> cases = {{ResultServer::BatchReply::OneShort, Refusal::TooFew},
                                     {ResultServer::BatchReply::OneExtra, Refusal::TooMany},
                                     {ResultServer::BatchReply::LastWrongKind, Refusal::WrongKind},
                                     {ResultServer::BatchReply::RemoteError, Refusal::Server}};
    for (const Case& c : cases) {
        ResultServer server(true, 100);
        Client client("127.0.0.1", server.port(), 5);
        Mixed results(client);
        // A good round first, so that the objects hold real values that a refused reply could
        // disturb.
        for (const auto& entry : API::Detail::RefreshResults(client, results.all)) entry->AcceptResults();
        const auto framesBefore = results.frames();
        const auto levelsBefore = results.levels();
        // Cleared so that a name found in the list later can only come from the bad reply.
        results.accepted.clear();

        server.setBatchReply(c.reply);
        const std::vector<AbstractRefreshableResult*> tallies = {results.t1, results.t2, results.t3};
        // Stands outside the try block: a bad reply must surface in AcceptResults, and an error
        // thrown here would fail the test.
        const auto pending = API::Detail::RefreshResults(client, tallies);
        ASSERT_EQ(pending.size(), 1u);
        try {
            pending.front()->AcceptResults();
            ADD_FAILURE() << "a bad reply was accepted";
        } catch (const API::TechnicalError& e) {
            // Each handler checks the case's refusal, so an error of a type that belongs to
            // another case fails too.
            EXPECT_EQ(c.refusal, Refusal::TooFew) << e.what();
            EXPECT_EQ(e.getInfo(), "Tally.GetCounters/Batch: 2 results for 3 objects");
        } catch (const std::out_of_range& e) {
            // With one record too many, the fourth has position 3 while the objects end at
            // position 2.
            EXPECT_EQ(c.refusal, Refusal::TooMany) << e.what();
            EXPECT_STREQ(e.what(), "vector");
        } catch (const std::bad_cast&) {
            EXPECT_EQ(c.refusal, Refusal::WrongKind);
        } catch (const Quorvane::RPC::Exception& e) {
            EXPECT_EQ(c.refusal, Refusal::Server);
            EXPECT_STREQ(e.what(), "ConfigError");
        }
        // This matters most for LastWrongKind: two good records precede the bad one, so an empty
        // list means that the whole reply is read before the first object takes its record.
        EXPECT_TRUE(results.accepted.empty());
        EXPECT_EQ(results.frames(), framesBefore);
        EXPECT_EQ(results.levels(), levelsBefore);
    }
}

TEST(BatchedRefresh, AShortRecordIsTakenWithItsMissingMembersAtTheirDefaults) {
    ResultServer server(true, 100);
    Client client("127.0.0.1", server.port(), 5);
    Mixed results(client);
    for (const auto& entry : API::Detail::RefreshResults(client, results.all)) entry->AcceptResults();
    // Without a nonzero value here, the 0 expected at the end could simply be the value t3 started
    // with.
    ASSERT_NE(results.t3->counters.frames, 0);
    results.accepted.clear();

    server.setBatchReply(ResultServer::BatchReply::LastShort);
    const std::vector<AbstractRefreshableResult*> tallies = {results.t1, results.t2, results.t3};
    for (const auto& entry : API::Detail::RefreshResults(client, tallies)) entry->AcceptResults();
    EXPECT_EQ(results.accepted.size(), 3u);
    // t2's complete record in the same reply is unaffected, and t3's nonzero time stamp shows that
    // the short record was read and not skipped.
    EXPECT_NE(results.t2->counters.frames, 0);
    EXPECT_NE(results.t3->counters.timestamp, 0);
    EXPECT_EQ(results.t3->counters.frames, 0);  // the member that its record lacks
}

TEST(BatchedRefresh, AFaultOfAnObjectTakingItsRecordLeavesAsItIs) {
    // What an object does with a record it took leaves as it is, alone and batched.
    for (const bool batched : {false, true}) {
        ResultServer server(batched, 100);
        Client client("127.0.0.1", server.port(), 5);
        Mixed results(client);
        results.t2->takingFails = true;
        const std::vector<AbstractRefreshableResult*> tallies = {results.t1, results.t2, results.t3};
        // The statement spans both calls because the fault arises at different points: unbatched,
        // objects take their records inside RefreshResults; batched, inside AcceptResults.
        EXPECT_THROW(
            for (const auto& entry : API::Detail::RefreshResults(client, tallies)) entry->AcceptResults(),
            std::bad_cast)
            << batched;
    }
}

TEST(BatchedRefresh, AnEmptyListSendsNothingAndANullEntryIsRefused) {
    ResultServer server(true, 100);
    Client client("127.0.0.1", server.port(), 5);
    Mixed results(client);
    EXPECT_TRUE(API::Detail::RefreshResults(client, {}).empty());

    std::vector<AbstractRefreshableResult*> withNull = results.all;
    withNull.insert(withNull.begin() + 1, nullptr);
    // Applying typeid to a dereferenced null pointer of a polymorphic class throws
    // std::bad_typeid. The null sits at index 1, behind the valid t1.
    EXPECT_THROW(API::Detail::RefreshResults(client, withNull), std::bad_typeid);
    // Refresh of a single result goes through the plain command.
    results.g2->Refresh();
    // The list covers the whole test, so it also proves that neither the empty list nor the one
    // with the null sent anything, not even for t1. The single refresh uses the plain command
    // although this server offers the batched one.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"Gauge.GetReading"}));
    EXPECT_EQ(results.g2->reading.level, "110");
}

}  // namespace
