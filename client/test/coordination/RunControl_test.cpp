// The run control of an endpoint agent: one pending reply per step, the blocking and the Async
// forms, the response time-out and its deadline, and waits that the caller can interrupt.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "coordination/Ambrovant.h"
#include "coordination/ResponseClock.h"
#include "core/Interruption.h"
#include "core/PublicExceptions.h"
#include "support/CoordinationServerTestSupport.h"

namespace {

using namespace CoordinationTest;
using Mode = FakeResponseClock::Mode;
using std::chrono::milliseconds;

// Returns a copy of the exception so that the caller can look at its details. An exception of
// another type is not caught and fails the test by itself. E needs a default constructor for the
// case in which nothing was raised.
template <class E, class F> E Caught(F call) {
    try {
        call();
    } catch (const E& e) {
        return e;
    }
    ADD_FAILURE() << "nothing raised";
    return E();
}

TEST(RunControl, AsyncFormsSendOnceAndTheBlockingFormTakesThatReply) {
    AgentSession s;
    // Never handed to the agent: while this object exists, the agent's waits go through it, and it
    // counts them and records their time-outs.
    FakeResponseClock clock;
    s.agent->PrepareAsync();
    s.agent->PrepareAsync();
    s.agent->Prepare();
    EXPECT_EQ(s.server.count("MobileDevice.Prepare"), 1u);

    // The slot is empty again: the next step sends anew.
    s.agent->PrepareAsync();
    // Makes sure the new request went out with the Async form, before the blocking call could have
    // sent one of its own.
    ASSERT_TRUE(s.server.received(s.line("MobileDevice.Prepare")));
    s.agent->Prepare();
    EXPECT_EQ(s.server.count("MobileDevice.Prepare"), 2u);
}

TEST(RunControl, ATimeOutKeepsTheReplyPendingForTheNextCall) {
    AgentSession s;
    FakeResponseClock clock;
    s.server.holdReplies("MobileDevice.Prepare");
    // Every wait ends at once as expired, so the time-out is tested without real waiting.
    clock.mode = Mode::ExpireAtOnce;
    const auto e = Caught<API::ResponseTimeout>([&] { s.agent->Prepare(); });
    EXPECT_EQ(e.getInfo(), "Ambrovant::Prepare");
    EXPECT_EQ(std::string(e.what()), "Timeout exceeded while waiting for client response: Ambrovant::Prepare");
    // The request did reach the server and its reply is held back, so the time-out was caused by
    // the missing reply and not by a request that was never sent.
    ASSERT_TRUE(s.server.heldAtLeast(1));

    // Neither form sends again while the reply is pending; the next blocking call waits anew.
    EXPECT_THROW(s.agent->Prepare(), API::ResponseTimeout);
    s.agent->PrepareAsync();
    // Two waits for the two blocking calls; the Async form in between did not wait.
    EXPECT_EQ(clock.waits, 2);
    s.server.releaseHeld();
    clock.mode = Mode::WaitForReply;
    s.agent->Prepare();
    EXPECT_EQ(s.server.count("MobileDevice.Prepare"), 1u);
}

TEST(RunControl, StartGivesTheRepliedTimeAndAnErrorEmptiesTheSlot) {
    AgentSession s;
    FakeResponseClock clock;
    // Needs the full 64 bits: the lowest bit would be lost if the time passed through a double,
    // and the upper half if it passed through an int.
    s.server.startTime = 0x7000000000000001LL;
    EXPECT_EQ(s.agent->Start(), 0x7000000000000001LL);

    s.server.failStep("MobileDevice.Start");
    // The Async form does not raise. The error stays in the slot until the blocking call takes it.
    s.agent->StartAsync();
    EXPECT_THROW(s.agent->Start(), API::ConfigError);
    s.server.healStep("MobileDevice.Start");
    EXPECT_EQ(s.agent->Start(), 0x7000000000000001LL);
    // The first start, the failed Async one and the start after healing. The blocking call that
    // raised took the pending error and sent nothing.
    EXPECT_EQ(s.server.count("MobileDevice.Start"), 3u);
}

TEST(RunControl, AStepTheServerDoesNotListFailsWithoutWaiting) {
    // The second flag leaves the run steps out of what the server offers, while stop and the
    // scenario heartbeat stay available.
    AgentSession s(Options{true, false, true, {}});
    FakeResponseClock clock;
    // If the call did wait, it would raise ResponseTimeout, so the UnsupportedFeature below proves
    // that no wait took place.
    clock.mode = Mode::ExpireAtOnce;
    s.agent->PrepareAsync();
    const auto e = Caught<API::UnsupportedFeature>([&] { s.agent->Prepare(); });
    EXPECT_EQ(e.getInfo(), "MobileDevice.Prepare. Please update your server.");
    // The slot is empty afterwards: the next call fails the same way.
    EXPECT_THROW(s.agent->Prepare(), API::UnsupportedFeature);
}

TEST(RunControl, StopNeedsTheServersStopCommand) {
    AgentSession s(Options{false, true, true, {}});
    FakeResponseClock clock;
    // Both forms raise on the spot, even the Async one, whereas an unlisted Prepare raises only in
    // its blocking form.
    for (auto stop : {&API::Ambrovant::Stop, &API::Ambrovant::StopAsync}) {
        const auto e = Caught<API::UnsupportedFeature>([&] { (s.agent->*stop)(); });
        EXPECT_EQ(e.getInfo(), "This Convallo does not support stopping the Ambrovant.");
    }
    EXPECT_EQ(clock.waits, 0);
}

TEST(RunControl, ResultClearLeavesAPendingResultReplyAlone) {
    AgentSession s;
    FakeResponseClock clock;
    s.server.holdReplies("MobileDevice.GetResult");
    s.agent->ResultAsyncGet();
    ASSERT_TRUE(s.server.heldAtLeast(1));
    s.agent->ResultClear();
    // Released before the blocking call, which then finds the reply of the first request. Had the
    // clear dropped that request, a second GetResult would be counted.
    s.server.releaseHeld();
    s.agent->ResultGet();
    EXPECT_EQ(s.server.count("MobileDevice.GetResult"), 1u);
    EXPECT_EQ(s.server.count("MobileDevice.ClearResult"), 1u);
}

TEST(RunControl, EachBlockingCallComputesTheTimeOutFromTheHeartbeats) {
    AgentSession s;
    FakeResponseClock clock;
    // In nanoseconds: 10001 ms is just over the limit of 10000 ms, so it is doubled to 20002 ms.
    s.server.heartbeatInterval = 10001000000LL;
    s.agent->Prepare();
    s.server.heartbeatInterval = 1000000000LL;
    // The heartbeat is back at one second, so the 60000 ms of the second wait can come only from
    // the scenario interval, as 2 * 30000.
    s.server.scenarioHeartbeatInterval = 30000000000LL;
    s.agent->Stop();
    // Saturated: a deadline beyond the clock's range is its largest time.
    s.server.scenarioHeartbeatInterval = std::numeric_limits<long long>::max();
    s.agent->ResultGet();
    ASSERT_EQ(clock.timeouts.size(), 3u);
    EXPECT_EQ(clock.timeouts[0], milliseconds(20002));
    EXPECT_EQ(clock.timeouts[1], milliseconds(60000));
    EXPECT_EQ(clock.timeouts[2], API::Detail::ResponseClock::time_point::max() - clock.now());
    // One request for each blocking call: the interval is not remembered, so a change on the
    // server counts from the next call on.
    EXPECT_EQ(s.server.count("MobileDevice.GetHeartbeatInterval"), 3u);
}

TEST(RunControl, WithoutTheScenarioHeartbeatCommandOnlyTheHeartbeatCounts) {
    AgentSession s(Options{true, true, false, {}});
    FakeResponseClock clock;
    s.server.heartbeatInterval = 20000000000LL;
    s.agent->Start();
    ASSERT_EQ(clock.timeouts.size(), 1u);
    EXPECT_EQ(clock.timeouts[0], milliseconds(40000));
    // Without the command the getter answers 0, which leaves the time-out to the heartbeat alone,
    // while the setter raises.
    EXPECT_EQ(s.agent->ScenarioHeartbeatIntervalGet(), 0);
    EXPECT_THROW(s.agent->ScenarioHeartbeatIntervalSet(5), API::UnsupportedFeature);
}

TEST(ResponseTimeout, TableOfHeartbeatIntervals) {
    struct Row {
        long long heartbeat, scenario, expected;
    };
    const long long max = std::numeric_limits<long long>::max();
    // The larger interval counts, cut to whole milliseconds: up to 10000 the result is 10000,
    // above that it is twice the interval. So 8000 gives 10000 and not 16000, and 10000999999 ns
    // is cut to 10000 and not doubled. Dividing before doubling keeps the largest input from
    // overflowing.
    const Row rows[] = {
        {1000000000LL, 0, 10000},              {10000000000LL, 0, 10000},
        {10001000000LL, 0, 20002},             {20000000000LL, 0, 40000},
        {1000000000LL, 8000000000LL, 10000},   {1000000000LL, 30000000000LL, 60000},
        {10000999999LL, 0, 10000},             {-5000000000000LL, 0, 10000},
        {max, 0, 2 * (max / 1000000)},         {0, max, 2 * (max / 1000000)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(API::Detail::ResponseTimeoutMs(row.heartbeat, row.scenario), row.expected)
            << row.heartbeat << " " << row.scenario;
}

TEST(ResponseTimeout, DeadlinesSaturateAtTheClocksLargestTime) {
    using TimePoint = API::Detail::ResponseClock::time_point;
    const TimePoint now = TimePoint() + std::chrono::hours(24);
    EXPECT_EQ(API::Detail::ResponseDeadline(now, 10000), now + milliseconds(10000));
    // About 18446744073708 ms, roughly twice what 64 bits of nanoseconds can hold, so a plain
    // addition would overflow.
    EXPECT_EQ(API::Detail::ResponseDeadline(now, 2 * (std::numeric_limits<long long>::max() / 1000000)), TimePoint::max());
    // The whole milliseconds left before the clock's end. A time-out of exactly this length
    // already gives the largest time; one millisecond less is still added exactly.
    const auto headroom = std::chrono::duration_cast<milliseconds>(TimePoint::max() - now).count();
    EXPECT_EQ(API::Detail::ResponseDeadline(now, headroom), TimePoint::max());
    EXPECT_EQ(API::Detail::ResponseDeadline(now, headroom - 1), now + milliseconds(headroom - 1));
}

// An interruption check that raises from its third call on.
int sChecks = 0;
// Lets the first two checks pass, so a wait has to come back to the check several times before it
// ends.
void InterruptOnThirdCheck() {
    if (++sChecks >= 3) throw API::Interrupted();
}

TEST(Interruption, LongWaitsWakeAndEndWhenTheCheckRaises) {
    sChecks = 0;
    const API::InterruptionCheck previous = API::SetInterruptionCheck(&InterruptOnThirdCheck);
    API::Detail::ResponseClock steady;
    const auto started = std::chrono::steady_clock::now();
    // The predicate sleeps as long as it is told and never reports a reply, so only the check can
    // end this wait. It has to be given short slices, because a sleep up to the deadline would not
    // return.
    EXPECT_THROW(steady.waitUntil([](API::Detail::ResponseClock::duration d) {
        std::this_thread::sleep_for(d);
        return false;
    }, API::Detail::ResponseClock::time_point::max()), API::Interrupted);
    // Starts the count again, so the second wait also has to get past two checks.
    sChecks = 0;
    EXPECT_THROW(API::SleepUntil(std::chrono::steady_clock::now() + std::chrono::hours(1)), API::Interrupted);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    // The check is set for the whole process, so the previous one goes back in place for the tests
    // that follow.
    API::SetInterruptionCheck(previous);
}

}  // namespace
