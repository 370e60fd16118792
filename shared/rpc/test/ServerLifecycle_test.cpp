// Listening, stopping and the end of the RPC server's event loop.
#include "Quorvane/RPC/Server.h"

#include <gtest/gtest.h>

#include <boost/system/system_error.hpp>
#include <stdexcept>

#include "ServerHarness.h"

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;

namespace {

// A server counts as running from construction on, even though its port still reads 0 and
// waitUntilListening() times out. After the stop the port reads 0 again, so the number is kept in
// a local for the later connection attempt.
TEST(ServerLifecycle, ListensOnAFreePortAndStopsFromAnotherThread) {
    Server server;
    EXPECT_TRUE(server.is_running());
    EXPECT_EQ(server.getListeningPort(), 0);
    EXPECT_FALSE(server.waitUntilListening(std::chrono::milliseconds(1)));

    RunningServer running(server);
    ASSERT_TRUE(running.listening());
    const unsigned short port = running.port();
    EXPECT_NE(port, 0);
    RawConnection connection(port);
    ASSERT_TRUE(Call(connection, "RPC.Server.GetCommands"));

    EXPECT_EQ(running.stopAndJoin(), nullptr);
    EXPECT_FALSE(server.is_running());
    EXPECT_EQ(server.getListeningPort(), 0);
    EXPECT_TRUE(connection.closedByPeer());
    EXPECT_FALSE(RawConnection(port).connected()) << "the port is closed when listen() returns";

    // A stopped server does not listen again.
    server.listen(port, "127.0.0.1");
    // This line is reached only because listen() on a stopped server returns by itself: it was
    // called on the test thread, with no other thread left to end it.
    EXPECT_FALSE(server.waitUntilListening(std::chrono::milliseconds(1)));
}

TEST(ServerLifecycle, ATakenPortRaisesFromListen) {
    Server first, second;
    RunningServer running(first);
    ASSERT_TRUE(running.listening());
    // Both listen() calls run on the test thread, so the exception arrives here directly and not
    // through RunningServer's stored failure.
    EXPECT_THROW(second.listen(running.port(), "127.0.0.1"), boost::system::system_error);
    EXPECT_FALSE(second.waitUntilListening(std::chrono::milliseconds(1)));
    EXPECT_THROW(second.listen(0, "not an address"), boost::system::system_error);
}

TEST(ServerLifecycle, AnExceptionLeavingAPostedTaskEndsListen) {
    Server server;
    bool cleanedUp = false;
    server.registerCommandImpl("Session.Mark", [&cleanedUp](ClientSession& session, RecursiveAttribute,
                                                            const CommandCompletion& done) {
        session.addCleanupFunction([&cleanedUp] { cleanedUp = true; });
        done(Detail::MakeReadyFuture(RecursiveAttribute()));
    });
    RunningServer running(server);
    RawConnection connection(running.port());
    // Waiting for the reply makes sure the clean-up function is registered before the throwing
    // task is posted.
    ASSERT_TRUE(Call(connection, "Session.Mark"));

    PostTask(server, [] { throw std::runtime_error("boom"); });
    // join() is used without stop(), so the exception alone has to end listen(). Joining the
    // thread also makes its write to the plain bool cleanedUp visible here.
    const std::exception_ptr failure = running.join();
    ASSERT_NE(failure, nullptr);
    EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
    EXPECT_FALSE(server.is_running());
    EXPECT_TRUE(cleanedUp);
    EXPECT_TRUE(connection.closedByPeer());
}

TEST(ServerLifecycle, StoppingOnTheEventLoopCleansUpAtOnce) {
    Server server;
    std::atomic<int> cleanups{0};
    server.registerCommandImpl("Server.Stop", [&](ClientSession& session, RecursiveAttribute,
                                                  const CommandCompletion& done) {
        session.addCleanupFunction([&cleanups] { ++cleanups; });
        done(Detail::MakeReadyFuture(RecursiveAttribute()));
        server.stop();
        // The handler does not touch `session` after stop(), because by then the server holds no
        // sessions.
        EXPECT_EQ(cleanups, 1) << "clean-up runs inside stop() on the event-loop thread";
        EXPECT_EQ(server.getNumberOfSessions(), 0u);
    });
    RunningServer running(server);
    RawConnection connection(running.port());
    // The request is only sent, with no wait for a reply, since the handler stops the server in
    // the same turn.
    connection.sendRequest(RequestBody("Server.Stop"), 1);
    EXPECT_EQ(running.join(), nullptr);
    EXPECT_EQ(cleanups, 1);
}

}  // namespace
