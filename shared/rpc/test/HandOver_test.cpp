// The hand-over between callers' threads and a connection's I/O loop, driven step by step on one
// thread: the loop's steps and other callers' sends run at a pause point of the reading caller
// (PausePoints.h), so an interleaving that threads meet only now and then is met every time.
#include "Quorvane/RPC/MessageProtocol/HandOver.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Quorvane/RPC/MessageProtocol/PausePoints.h"

namespace {

using Quorvane::RPC::Expected;
using Quorvane::RPC::MessageProtocol::HandOver;
using Quorvane::RPC::MessageProtocol::InputBuffer;
using Quorvane::RPC::MessageProtocol::Message;
using Quorvane::RPC::MessageProtocol::PausePoint;
using Quorvane::RPC::MessageProtocol::ReplyTable;
using Quorvane::RPC::MessageProtocol::SetPauseHook;

// A callback that records whether it ran, and whether it went without running.
struct Witness {
    bool called = false;
    bool dropped = false;
};
struct WitnessGuard {
    explicit WitnessGuard(std::shared_ptr<Witness> w) : witness(std::move(w)) {}
    WitnessGuard(const WitnessGuard&) = delete;
    WitnessGuard& operator=(const WitnessGuard&) = delete;
    std::shared_ptr<Witness> witness;
    ~WitnessGuard() {
        if (!witness->called) witness->dropped = true;
    }
};
HandOver::Callback Witnessed(const std::shared_ptr<Witness>& witness) {
    auto guard = std::make_shared<WitnessGuard>(witness);
    return [guard](Expected<std::string>) { guard->witness->called = true; };
}

// A connection's hand-over on one end of a socket pair; the test is the peer at the other end.
struct HandOverOnASocket {
    HandOverOnASocket() {
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        handOver.open(fds[0]);
    }
    ~HandOverOnASocket() {
        handOver.closeReadFd();
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void reply(unsigned int id) {
        const Message reply("reply", id);
        ASSERT_EQ(::write(fds[1], reply.data(), reply.size()), static_cast<ssize_t>(reply.size()));
    }
    // The loop takes direct sending back (a request that is out joins the adopted ones).
    void loopTakesOver() {
        handOver.takeOver([this](unsigned int id, HandOver::Callback&& callback) { adopted.emplace_back(id, std::move(callback)); },
                          [](Message&&, std::size_t) {});
    }

    int fds[2] = {-1, -1};
    InputBuffer in;
    ReplyTable replies;
    int gaveBack = 0;
    HandOver handOver{in, replies, [this] { ++gaveBack; }};
    std::vector<std::pair<unsigned int, HandOver::Callback>> adopted;
};

std::function<void(PausePoint)> sAtPause;
void RunAtPause(PausePoint point) {
    if (sAtPause) sAtPause(point);
}

TEST(HandOver, NoSecondCallerSendsItselfBeforeTheFirstHasLeftAndTheLoopTakesTheRequestThatIsOut) {
    // A caller reads its own reply; just as it has taken it, the loop forgets another request
    // (it takes direct sending back and finds the connection idle) and caller C sends. Then caller
    // D sends once the first has gone. However C's and D's sends went, no request that went out
    // from a caller's thread may lose its callback, and the loop takes over the one that is out.
    HandOverOnASocket c;
    c.handOver.allow();
    ASSERT_TRUE(c.handOver.park());
    Message first("first");
    auto firstWitness = std::make_shared<Witness>();
    HandOver::Callback firstCallback = Witnessed(firstWitness);
    ASSERT_TRUE(c.handOver.trySend(first, firstCallback));
    c.reply(first.id());

    Message second("second"), third("third");
    auto secondWitness = std::make_shared<Witness>(), thirdWitness = std::make_shared<Witness>();
    HandOver::Callback secondCallback = Witnessed(secondWitness), thirdCallback = Witnessed(thirdWitness);
    bool secondDirect = false, paused = false;
    sAtPause = [&](PausePoint point) {
        if (point != PausePoint::ReplyTaken || std::exchange(paused, true)) return;
        c.loopTakesOver();
        c.handOver.allow();
        secondDirect = c.handOver.trySend(second, secondCallback);
    };
    SetPauseHook(&RunAtPause);
    const bool firstRead = c.handOver.readReply(first.id(), std::chrono::steady_clock::now() + std::chrono::seconds(5));
    SetPauseHook(nullptr);
    sAtPause = nullptr;
    ASSERT_TRUE(firstRead);
    ASSERT_TRUE(paused);
    EXPECT_TRUE(firstWitness->called);
    const bool thirdDirect = c.handOver.trySend(third, thirdCallback);
    EXPECT_FALSE(secondDirect && thirdDirect) << "two requests out from callers' threads at once";

    c.loopTakesOver();
    EXPECT_FALSE(secondWitness->dropped) << "the second request's callback went unanswered";
    EXPECT_FALSE(thirdWitness->dropped) << "the third request's callback went unanswered";
    std::vector<unsigned int> expected;
    if (secondDirect) expected.push_back(second.id());
    if (thirdDirect) expected.push_back(third.id());
    std::vector<unsigned int> adopted;
    for (auto& [id, callback] : c.adopted) {
        adopted.push_back(id);
        callback(Expected<std::string>(std::string("reply")));
    }
    EXPECT_EQ(adopted, expected);
    EXPECT_EQ(secondWitness->called, secondDirect);
    EXPECT_EQ(thirdWitness->called, thirdDirect);
}

TEST(HandOver, ATakeOverWhileReadingIsParkedGivesReadingBackOnlyWithARequestItAdopts) {
    // With a caller's request out, the loop's take-over adopts it and hands reading back to the
    // loop in the same step: its caller no longer reads, and the loop resumes from Returning.
    // With none out, nothing is awaited and reading stays parked.
    for (const bool requestOut : {true, false}) {
        SCOPED_TRACE(requestOut ? "a request out" : "none out");
        HandOverOnASocket c;
        c.handOver.allow();
        ASSERT_TRUE(c.handOver.park());
        Message request("request");
        HandOver::Callback callback = [](Expected<std::string>) {};
        if (requestOut) {
            ASSERT_TRUE(c.handOver.trySend(request, callback));
        }
        c.loopTakesOver();
        EXPECT_EQ(c.adopted.size(), requestOut ? 1u : 0u);
        EXPECT_EQ(c.gaveBack, requestOut ? 1 : 0);
        EXPECT_FALSE(c.handOver.readReply(request.id(), std::chrono::steady_clock::now() + std::chrono::seconds(1)));
        EXPECT_EQ(c.handOver.resume(), HandOver::Resumed::Resumed);
    }
}

}  // namespace
