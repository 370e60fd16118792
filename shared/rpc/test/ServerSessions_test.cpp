// Client sessions of the RPC server: clean-up functions, session count and tick listeners.
#include "Quorvane/RPC/Server.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Quorvane/RPC/TimerTickListener.h"
#include "ServerHarness.h"

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
using Quorvane::Logging::WARNING;

namespace {

// What clean-up functions and listeners report, read from the test thread.
class Journal {
public:
    // Runs on the server's listen thread while the test thread reads, hence the lock.
    void add(std::string entry) {
        const std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_back(std::move(entry));
    }
    std::vector<std::string> entries() const {
        // Returns a copy made under the lock, so callers can compare it while further entries are
        // added.
        const std::lock_guard<std::mutex> lock(mutex_);
        return entries_;
    }
    // Takes the lock through entries(), so it must not be called with mutex_ already held.
    std::size_t size() const { return entries().size(); }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

// The counter is atomic because ticks arrive on the listen thread while the test thread polls it.
class CountingListener : public TimerTickListener {
public:
    void onTimerTick() override { ++ticks; }
    std::atomic<int> ticks{0};
};

TEST(ServerSessions, CleanupFunctionsRunLastFirstWhenTheConnectionClosesOrTheServerStops) {
    // The capture and the journal are declared ahead of `running`, so they are still there while
    // its destructor stops the listen thread.
    LogCapture log(WARNING);
    Server server;
    Journal journal;
    // Each call adds f1, f2 (which raises) and f3, tagged with the caller's label.
    server.registerCommandImpl("Session.Track", [&journal](ClientSession& session, RecursiveAttribute label,
                                                           const CommandCompletion& done) {
        const std::string tag = label.get_by_index<std::string>(0);
        session.addCleanupFunction([&journal, tag] { journal.add(tag + " f1"); });
        // The throw sits between two harmless functions: f3 runs before it, and f1 must still run
        // after it.
        session.addCleanupFunction([&journal, tag] {
            journal.add(tag + " f2");
            throw std::runtime_error(tag + " f2 failed");
        });
        session.addCleanupFunction([&journal, tag] { journal.add(tag + " f3"); });
        done(Detail::MakeReadyFuture(RecursiveAttribute()));
    });
    RunningServer running(server);
    EXPECT_EQ(server.getNumberOfSessions(), 0u);
    RawConnection first(running.port()), second(running.port());
    // connect() can succeed before the server has accepted the connection, so the session count
    // has to be polled.
    ASSERT_TRUE(Eventually([&] { return server.getNumberOfSessions() == 2; }));
    for (auto* connection : {&first, &second}) {
        const auto reply = Call(*connection, "Session.Track",
                                RecursiveAttribute(std::vector<std::string>{connection == &first ? "a" : "b"}));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->code, 100);
    }

    first.close();
    // Three entries mean that f1 ran even though f2 had thrown, since the functions run in the
    // order f3, f2, f1.
    ASSERT_TRUE(Eventually([&] { return journal.size() == 3; }));
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"a f3", "a f2", "a f1"}));
    EXPECT_EQ(log.count(WARNING, "Exception caught during session cleanup: a f2 failed"), 1u);
    EXPECT_EQ(server.getNumberOfSessions(), 1u);

    // Stopped from the test thread: the open session is cleaned up before listen() returns.
    EXPECT_EQ(running.stopAndJoin(), nullptr);
    // No polling is needed here: listen() has returned, and the clean-up of "b" must be finished
    // by then.
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"a f3", "a f2", "a f1", "b f3", "b f2", "b f1"}));
    EXPECT_EQ(server.getNumberOfSessions(), 0u);
    EXPECT_TRUE(second.closedByPeer());
}

TEST(ServerSessions, ListenersTickEveryTenthOfASecondUntilRemoved) {
    // Taken before the server exists, so the measured time covers every tick and can serve as an
    // upper bound.
    const auto started = std::chrono::steady_clock::now();
    Server server;
    CountingListener twice, once, absent, ofSession;
    server.addGlobalTimerTickListener(twice);
    server.addGlobalTimerTickListener(twice);
    server.addGlobalTimerTickListener(once);
    server.removeGlobalTimerTickListener(absent);
    server.registerCommandImpl("Session.Watch", [&ofSession](ClientSession& session, RecursiveAttribute,
                                                             const CommandCompletion& done) {
        session.addTimerTickListener(ofSession);
        // The listener is detached in the session's own clean-up, while the captured session
        // reference is still valid.
        session.addCleanupFunction([&session, &ofSession] { session.removeTimerTickListener(ofSession); });
        done(Detail::MakeReadyFuture(RecursiveAttribute()));
    });
    RunningServer running(server);
    RawConnection connection(running.port());
    ASSERT_TRUE(Call(connection, "Session.Watch"));

    ASSERT_TRUE(Eventually([&] { return ofSession.ticks >= 2; }));
    connection.close();
    ASSERT_TRUE(Eventually([&] { return server.getNumberOfSessions() == 0; }));
    const int atClose = ofSession.ticks;
    const int globalAtClose = once.ticks;
    // Two further global ticks prove that time went on after the close. If `once` stood at 3, the
    // test waits for 5, and a listener still attached to the session would have counted on
    // meanwhile.
    ASSERT_TRUE(Eventually([&] { return once.ticks >= globalAtClose + 2; }));
    EXPECT_EQ(ofSession.ticks, atClose);

    EXPECT_EQ(running.stopAndJoin(), nullptr);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    // Compared only after the listen thread has ended, so no round can be half done with one
    // listener ticked and the other not.
    EXPECT_EQ(twice.ticks, once.ticks) << "a listener added twice ticks once per round";
    EXPECT_EQ(absent.ticks, 0);
    // The division of two durations drops the remainder: 450 ms allow at most 4 ticks. Only the
    // upper bound is checked, so a slow machine does not fail the test.
    EXPECT_LE(once.ticks, elapsed / std::chrono::milliseconds(100));
}

}  // namespace
