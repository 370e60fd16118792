// The root: its singleton life, the server objects below it, and the group refresh of results
// across servers. Tests that end the root's life run in a child process of their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ChildObjects.h"
#include "support/ObjectTestSupport.h"
#include "core/PublicExceptions.h"
#include "Quorvane/RPC/Client.h"
#include "support/RefreshTestSupport.h"
#include "session/Zephrodyne.h"
#include "session/ZephrodyneServer.h"

namespace {

using namespace RefreshTest;
using API::AbstractRefreshableResult;
using API::Zephrodyne;
using API::ZephrodyneServer;

// In nanoseconds, the unit ServerAdd takes.
constexpr long long FiveSeconds = 5000000000LL;

// Results and the plain nodes between them and their servers, released before the servers.
struct Tree {
    // The container takes ownership of the new result and hands back a base pointer; the cast
    // restores the type, so that tests can read its counters or reading.
    template <class R, class... A> R* add(A&&... args) {
        return static_cast<R*>(results.Add(new R(std::forward<A>(args)...)));
    }
    // A chain of `length` nodes below `top`; returns the lowest.
    API::AbstractObject* chain(API::AbstractObject* top, int length) {
        // Each new node becomes the parent of the next one. A length of 0 returns top itself.
        for (int i = 0; i < length; ++i) top = nodes.Add(new TreeTest::Node(top, "n" + std::to_string(i), journal));
        return top;
    }
    // The results may hang below the nodes, so they go first. The journal and the accepted list
    // are declared before both containers and outlive what refers to them.
    ~Tree() {
        results.clear();
        nodes.clear();
    }
    TreeTest::Journal journal;
    Accepted accepted;
    API::ChildObjects<TreeTest::Node> nodes;
    API::ChildObjects<AbstractRefreshableResult> results;
};

TEST(ResultsRefresh, SendsEveryBatchToEveryServerBeforeAcceptingTheLastOneFirst) {
    ReplyGate gate(4);  // four batches: two classes on each server
    // The base numbers keep the servers' answers apart: the tally expected for id 1 is 1001 from
    // this server, and the one for id 3 is 2003 from the other.
    ResultServer gatedA(true, 1000, &gate);
    ResultServer gatedB(true, 2000, &gate);
    Zephrodyne* root = Zephrodyne::InstanceGet();
    ZephrodyneServer* a = root->ServerAdd("127.0.0.1", gatedA.port(), FiveSeconds);
    ZephrodyneServer* b = root->ServerAdd("127.0.0.1", gatedB.port(), FiveSeconds);
    {
        // The inner block ends the tree before the servers are removed, since its results hold
        // references to the servers' clients.
        Tree tree;
        auto& ca = a->getClient();
        auto& cb = b->getClient();
        auto* t1 = tree.add<TallyResult>(a, "t1", ca, 1, tree.accepted);
        auto* g1 = tree.add<GaugeResult>(a, "g1", ca, 1, 3, tree.accepted);
        auto* far = tree.add<TallyResult>(tree.chain(a, 9), "far", ca, 9, tree.accepted);  // a is the 10th ancestor
        auto* g2 = tree.add<GaugeResult>(b, "g2", cb, 2, 3, tree.accepted);
        auto* t3 = tree.add<TallyResult>(b, "t3", cb, 3, tree.accepted);
        auto* lost = tree.add<TallyResult>(tree.chain(b, 10), "lost", cb, 4, tree.accepted);  // b is the 11th
        auto* orphan = tree.add<TallyResult>(nullptr, "orphan", ca, 5, tree.accepted);

        // The null entry, the orphan without a server and the result too deep below b are passed
        // over without an error. What remains is t1, g1, far for a and g2, t3 for b.
        root->ResultsRefresh({t1, g2, lost, g1, orphan, nullptr, t3, far});

        EXPECT_TRUE(gate.openedByCount()) << "a reply was awaited before every batch was sent";
        // Per server the classes are sent in order of first appearance; the server groups in
        // address order; acceptance runs backwards over all of it.
        const Accepted acceptA = {"g1", "t1", "far"};
        const Accepted acceptB = {"t3", "g2"};
        // The group sent last is accepted first. If a has the lower address, it is sent first, and
        // b's names therefore lead the expected list. Within one batch the order stays forward,
        // which is why t1 precedes far.
        Accepted expected = std::less<ZephrodyneServer*>()(a, b) ? acceptB : acceptA;
        for (const std::string& name : std::less<ZephrodyneServer*>()(a, b) ? acceptA : acceptB) expected.push_back(name);
        EXPECT_EQ(tree.accepted, expected);
        EXPECT_EQ(gatedA.requests(), (std::vector<std::string>{"Tally.GetCounters/Batch", "Gauge.GetReading/Batch"}));
        EXPECT_EQ(gatedB.requests(), (std::vector<std::string>{"Gauge.GetReading/Batch", "Tally.GetCounters/Batch"}));
        EXPECT_EQ(t1->counters.frames, 1001);
        EXPECT_EQ(far->counters.frames, 1009);
        EXPECT_EQ(t3->counters.frames, 2003);
        EXPECT_EQ(g1->reading.level, "1003");
        EXPECT_EQ(g2->reading.level, "2006");
        // A timestamp of 0 means that no reply was ever taken into this result.
        EXPECT_EQ(lost->counters.timestamp, 0);
        EXPECT_EQ(orphan->counters.timestamp, 0);

        // A server refreshes everything below it; the walk up still drops what is too deep.
        tree.accepted.clear();
        gatedB.clearRequests();
        b->ResultsRefreshAll();
        EXPECT_EQ(tree.accepted, (Accepted{"t3", "g2"}));
        EXPECT_EQ(gatedB.requests(), (std::vector<std::string>{"Gauge.GetReading/Batch", "Tally.GetCounters/Batch"}));
        EXPECT_EQ(lost->counters.timestamp, 0);
        // The count is still that of the first refresh: refreshing b sent nothing to a.
        EXPECT_EQ(gatedA.requests().size(), 2u);

        // An empty list is a no-op; both checks below find the numbers left by the previous call.
        root->ResultsRefresh({});
        EXPECT_EQ(tree.accepted.size(), 2u);
        EXPECT_EQ(gatedB.requests().size(), 2u);
    }
    root->ServerRemove(*a);
    root->ServerRemove(*b);
}

TEST(ResultsRefresh, AFailingServerEndsTheRefreshAndLeavesItsResultsAsTheyWere) {
    ResultServer good(true, 1000);
    ResultServer bad(true, 2000);
    // Makes this server's batch reply one that the client rejects, which ends the refresh with the
    // error expected below.
    bad.setBatchReply(ResultServer::BatchReply::OneShort);
    Zephrodyne* root = Zephrodyne::InstanceGet();
    ZephrodyneServer* a = root->ServerAdd("127.0.0.1", good.port(), FiveSeconds);
    ZephrodyneServer* b = root->ServerAdd("127.0.0.1", bad.port(), FiveSeconds);
    {
        Tree tree;
        auto* ta = tree.add<TallyResult>(a, "ta", a->getClient(), 1, tree.accepted);
        auto* tb = tree.add<TallyResult>(b, "tb", b->getClient(), 1, tree.accepted);
        EXPECT_THROW(root->ResultsRefresh({ta, tb}), API::TechnicalError);
        EXPECT_EQ(tb->counters.timestamp, 0);
        // Acceptance runs backwards: the good server's results were taken only if it was sent last.
        const bool goodSentLast = std::less<ZephrodyneServer*>()(b, a);
        EXPECT_EQ(ta->counters.timestamp != 0, goodSentLast);
    }
    root->ServerRemove(*a);
    root->ServerRemove(*b);
}

TEST(ZephrodyneServer, AServerThatCannotBeReachedLeavesNoChildBehind) {
    unsigned short closed = 0;
    {
        // The server exists only to obtain a port number; leaving the block closes it, and the add
        // below is refused.
        ResultServer gone(false, 0);
        closed = gone.port();
    }
    Zephrodyne* root = Zephrodyne::InstanceGet();
    // Counts children and not servers, to notice an object that was attached to the root before
    // its connection failed.
    const std::size_t children = root->GetMetaDataChildren().size();
    EXPECT_THROW(root->ServerAdd("127.0.0.1", closed, FiveSeconds), API::ZephrodyneServerUnreachable);
    EXPECT_EQ(root->GetMetaDataChildren().size(), children);
}

// Destroying the root cannot be undone within a process, so these tests do it in a child. The
// threadsafe style runs the test binary anew for that child instead of continuing from a fork, so
// it starts with a root of its own.
class RootLife : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Runs `check` and ends the process: code 0 when it held.
[[noreturn]] void ExitWith(const std::function<bool()>& check) {
    bool held = false;
    try {
        // If the check throws, held stays false and the child ends with code 1, so an unexpected
        // exception counts as a failure.
        held = check();
    } catch (const std::exception& e) {
        std::cerr << "unexpected " << e.what();
    }
    std::exit(held ? 0 : 1);
}

bool RaisesAlreadyDestroyed() {
    try {
        Zephrodyne::InstanceGet();
    } catch (const std::runtime_error& e) {
        // The text is compared too, because other failures could also raise a runtime_error.
        // Exceptions of other types pass on to ExitWith, which reports them.
        return std::string(e.what()) == "QX Instance already destroyed.";
    }
    return false;
}

TEST_F(RootLife, DestroyInstanceReleasesTheTreeForGood) {
    EXPECT_EXIT(ExitWith([] {
                    bool held = true;
                    Zephrodyne* root = Zephrodyne::InstanceGet();
                    held &= Zephrodyne::InstanceGet() == root && root->ParentGet() == nullptr;
                    held &= root->GetMetaDataName() == "Zephrodyne";
                    proxy::Proxy<Zephrodyne> rootRef(root);
                    // Declared outside the block, so that it can still be asked once the test
                    // server is gone.
                    proxy::Proxy<ZephrodyneServer> serverRef;
                    {
                        ResultServer server(false, 0);
                        ZephrodyneServer* s = root->ServerAdd("127.0.0.1", server.port(), FiveSeconds);
                        serverRef.reset(s);
                        held &= s->ParentGet() == root && s->getClient().port() == server.port();
                        // Called while the test server is still running, so that the tear-down of
                        // the connection has a live peer.
                        Zephrodyne::DestroyInstance();
                    }
                    // The raw pointers dangle by now; the proxies turned false when their objects
                    // were destroyed and can be asked without touching them.
                    held &= !rootRef && !serverRef;
                    return held && RaisesAlreadyDestroyed();
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(RootLife, DestroyInstanceAsTheFirstCallAlsoEndsIt) {
    EXPECT_EXIT(ExitWith([] {
                    // No root exists yet at this point. The call must still mark the instance as
                    // ended, so that the InstanceGet after it raises instead of creating one.
                    Zephrodyne::DestroyInstance();
                    return RaisesAlreadyDestroyed();
                }),
                ::testing::ExitedWithCode(0), "");
}

}  // namespace
