// Connecting, closing, persistent callbacks and the exception mapper across threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ClientTestSupport.h"
#include "Quorvane/Logging/Logger.h"
#include "Quorvane/Logging/Logging.h"
#include "TestTrees.h"

namespace {

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;

// The client is allowed 5 seconds, so an error in under 2 shows that a refusal is reported at once
// instead of using up the time-out. It arrives as the same ConnectionTimeout, naming address and
// port, that a silent peer causes.
TEST(ClientLifecycle, RefusedConnectionFailsAtOnce) {
    // A port that nothing listens on: bound for a moment, then released.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed sin_port makes bind choose a free port; getsockname then writes that port back
    // into addr, where it is read after the socket is closed.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    const unsigned short port = ntohs(addr.sin_port);
    const auto start = Clock::now();
    try {
        Client client("127.0.0.1", port, 5);
        ADD_FAILURE() << "connected to a closed port";
    } catch (const Client::ConnectionTimeout& e) {
        EXPECT_EQ(e.message, "127.0.0.1:" + std::to_string(port));
    }
    EXPECT_LT(SecondsSince(start), 2.0);
}

TEST(ClientLifecycle, CloseFailsRequestsStillPending) {
    Signal closed;
    TestPeer peer([&closed](PeerConnection& c) {
        c.serveCommandList(kCommands);
        c.read();  // never answered
        Frame ignored;
        EXPECT_FALSE(c.tryRead(ignored));  // the client's close ends the stream
        closed.notify();
    });
    auto client = Connect(peer);
    // The future outlives the client: it is read after reset has destroyed the object that should
    // have completed it. No exception mapper is set here, so the error keeps its own type,
    // ConnectionError.
    std::future<std::string> pending = client->sendImpl("Probe.Echo", EchoArgs("x"));
    const auto start = Clock::now();
    client.reset();
    EXPECT_LT(SecondsSince(start), 1.0);
    ASSERT_TRUE(Ready(pending));
    EXPECT_EQ(WhatIf<Client::ConnectionError>(Raised([&] { pending.get(); })), "ConnectionError");
    EXPECT_TRUE(closed.wait());
}

// Unlike destroying the client, close leaves an object that can still be called. With a mapper
// set, both the request pending at the close and one made afterwards must pass through it and come
// out as std::logic_error.
TEST(ClientLifecycle, CloseKeepsTheClientAndFailsWhatIsAwaitedAndEveryLaterRequest) {
    Signal closed;
    TestPeer peer([&closed](PeerConnection& c) {
        c.serveCommandList(kCommands);
        c.read();  // never answered
        Frame ignored;
        EXPECT_FALSE(c.tryRead(ignored));  // close ends the stream
        closed.notify();
    });
    auto client = Connect(peer);
    client->setExceptionMapper(&MapToLogicError);
    std::future<std::string> pending = client->sendImpl("Probe.Echo", EchoArgs("x"));
    const auto start = Clock::now();
    client->close();
    EXPECT_LT(SecondsSince(start), 1.0);
    EXPECT_TRUE(closed.wait());
    ASSERT_TRUE(Ready(pending));
    EXPECT_EQ(WhatIf<std::logic_error>(Raised([&] { pending.get(); })), "mapped ConnectionError");
    // The object stays: a request fails as after a lost connection, a second close does nothing.
    EXPECT_EQ(WhatIf<std::logic_error>(Raised([&] { client->do_send<Probe::Echo>({"y"}); })), "mapped ConnectionError");
    client->close();
    client.reset();
}

TEST(ClientLifecycle, CloseGivesUpAfterFourSecondsWhenThePeerStopsReading) {
    // Made before the peer's time-out starts to run (it takes a while in instrumented builds).
    std::mt19937 random(3);
    // 4 << 20 is 4,194,304 bytes. The random content would hardly shrink under compression, and
    // the fixed seed gives the same bytes on every run.
    std::string noise(4 << 20, '\0');
    for (char& ch : noise) ch = static_cast<char>(random());
    Signal release;
    TestPeer peer(
        [&release](PeerConnection& c) {
            c.serveCommandList(kCommands);
            // Reads nothing more until released (at most a minute): framing the large requests
            // takes a while in instrumented builds on a loaded machine.
            for (int i = 0; i < 12 && !release.wait(); ++i) {
            }
        },
        4096);
    auto client = Connect(peer);
    // Four requests of 4 MiB leave about 16 MiB to write to a peer that reads nothing after the
    // command list, so the close finds output that it cannot get rid of.
    for (int i = 0; i < 4; ++i) client->sendImpl("Probe.Echo", EchoArgs(noise));
    const auto start = Clock::now();
    client.reset();
    const double waited = SecondsSince(start);
    // Released only after the time is taken: a peer that started reading earlier would let the
    // output drain and shorten the wait being measured.
    release.notify();
    // The bounds enclose the four seconds. A close that discards unsent output at once falls below
    // 3.5, and one that waits for the peer to read again goes beyond 5.5.
    EXPECT_GE(waited, 3.5);
    EXPECT_LT(waited, 5.5);
}

TEST(ClientLifecycle, PersistentCallbackGetsEveryReplyUntilRemoved) {
    Signal removed;
    TestPeer peer([&removed](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const Frame r = c.read();
        EXPECT_EQ(Describe(PeerConnection::Tree(r)), "LIST[STRING[Probe.Echo],LIST[STRING[watch]]]");
        // All three replies carry the id of the one request, so the callback has to stay
        // registered after its first reply.
        for (int i = 0; i < 3; ++i) c.reply(r.id, 100, Str({std::to_string(i)}));
        ASSERT_TRUE(removed.wait());
        c.reply(r.id, 100, Str({"after removal"}));
        c.reply(c.read().id, 100, Str({"sync"}));
        c.close();  // persistent callbacks are not told about the loss
    });
    auto client = Connect(peer);
    // The callback and this thread both use seen, hence the lock. The callback holds references to
    // these two locals, so they are declared after the client but the client is reset before seen
    // is compared.
    std::mutex m;
    std::vector<std::string> seen;
    const unsigned int id =
        client->sendImplWithPersistentCallback("Probe.Echo", EchoArgs("watch"), [&](Expected<std::string> reply) {
            std::lock_guard<std::mutex> lock(m);
            seen.push_back(reply.valid() ? Describe(Deserialize(reply.get())) : "error");
        });
    // The loop ends at three replies or at the deadline. Running out of time is not reported here;
    // the comparison at the end fails instead, because seen is then too short.
    const auto deadline = Clock::now() + PeerTimeout;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m);
            if (seen.size() >= 3 || Clock::now() > deadline) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    client->removePersistentCallback(id);
    removed.notify();
    // The peer sends the reply for the removed id before this one, on the same stream. Once "sync"
    // has arrived, the earlier reply has been read too, and a callback still registered would have
    // had its chance to record it.
    EXPECT_EQ(client->do_send<Probe::Echo>({"s"}), "sync");
    // The peer closes after "sync", so this request can only fail. Its completion marks the point
    // by which a callback told about the loss would have added "error" to seen.
    std::future<std::string> after = client->sendImpl("Probe.Echo", EchoArgs("x"));
    ASSERT_TRUE(Ready(after));  // the loss has been handled
    client.reset();
    std::lock_guard<std::mutex> lock(m);
    EXPECT_EQ(seen, (std::vector<std::string>{"LIST[INT32[100],STRING[0]]", "LIST[INT32[100],STRING[1]]",
                                             "LIST[INT32[100],STRING[2]]"}));
}

// The peer reads 20 of the 1200 requests, answers none and closes. Some requests are therefore
// pending at the loss, while others are made during or after it, from four threads at once.
TEST(ClientLifecycle, RequestsRacingTheLossAllComplete) {
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        for (int i = 0; i < 20; ++i) c.read();
        c.close();
    });
    auto client = Connect(peer);
    client->setExceptionMapper(&MapToLogicError);
    constexpr int kThreads = 4, kEach = 300;
    std::vector<std::vector<std::future<std::string>>> futures(kThreads);
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Each thread appends only to its own inner vector, and the outer one has its full
                // size before the threads start, so no lock is needed.
                futures[t].push_back(client->sendImpl("Probe.Echo", EchoArgs("r")));
                // A pause at i = 0, 16, 32 and so on up to 288 spreads the sending out, so that
                // the loss is likely to fall among the requests and not after the last.
                if (i % 16 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }
    for (auto& s : senders) s.join();
    // Pending at the loss or sent after it, every request fails alike: through the mapper.
    int mapped = 0;
    // One deadline serves all 1200 futures, so requests that never complete cost one PeerTimeout
    // in total, not one each.
    const auto deadline = Clock::now() + PeerTimeout;
    for (auto& list : futures) {
        for (auto& f : list) {
            ASSERT_EQ(f.wait_until(deadline), std::future_status::ready);
            const std::exception_ptr e = Raised([&] { f.get(); });
            EXPECT_EQ(WhatIf<std::logic_error>(e), "mapped ConnectionError");
            ++mapped;
        }
    }
    EXPECT_EQ(mapped, kThreads * kEach);
}

// One thread keeps replacing the mapper while this one receives 200 error replies. Which mapper a
// call meets is a matter of timing, so both outcomes are accepted, but nothing else is.
TEST(ClientLifecycle, MapperIsChosenSafelyWhileRepliesAreDecoded) {
    constexpr int kCalls = 200;
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        for (int i = 0; i < kCalls; ++i) c.reply(c.read().id, 101, List({Str({"DomainError"}), Str({"m"})}));
    });
    auto client = Connect(peer);
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) {
            client->setExceptionMapper(&MapToLogicError);
            client->setDefaultExceptionMapper();
        }
    });
    int mapped = 0, plain = 0;
    for (int i = 0; i < kCalls; ++i) {
        const std::exception_ptr e = Raised([&] { client->do_send<Probe::GetLimit>({RemoteId(1)}); });
        if (WhatIf<std::logic_error>(e) == "mapped DomainError") {
            ++mapped;
        } else {
            EXPECT_EQ(WhatIf<Exception>(e), "DomainError");
            ++plain;
        }
    }
    stop = true;
    // The swapper uses the client by reference, so it must have ended before the client is
    // destroyed. Destroying a thread object that is still joinable would also terminate the
    // program.
    swapper.join();
    EXPECT_EQ(mapped + plain, kCalls);
}

TEST(ClientLifecycle, ScopedMapperRestoresThePreviousOneOnException) {
    TestPeer peer([](PeerConnection& c) { c.serveCommandList(kCommands); });
    auto client = Connect(peer);
    int outer = 0, inner = 0;
    // Both mappers only count and return. The original runtime_error is still expected from
    // rethrow_mapped_exception, so a mapper that throws nothing must not swallow the exception.
    client->setExceptionMapper([&outer] { ++outer; });
    try {
        Client::ScopedExceptionMapper scoped(*client, [&inner] { ++inner; });
        try {
            throw std::runtime_error("x");
        } catch (...) {
            EXPECT_THROW(client->rethrow_mapped_exception(), std::runtime_error);
        }
        // Leaves the block by an exception, so only the destructor of scoped can put the outer
        // mapper back.
        throw 1;
    } catch (int) {
    }
    try {
        throw std::runtime_error("y");
    } catch (...) {
        EXPECT_THROW(client->rethrow_mapped_exception(), std::runtime_error);
    }
    // "x" must reach the inner mapper and "y" the outer one, giving 1 and 1. Had the scope not
    // restored the mapper, "y" would also go to the inner one, giving 2 and 0.
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);
}

TEST(ClientLifecycle, EachRequestLogsOneTimingLineAtInfo) {
    namespace Logging = Quorvane::Logging;
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        c.reply(c.read().id, 100, Str({"x"}));
    });
    auto client = Connect(peer);
    std::mutex m;
    std::vector<std::string> lines;
    const Logging::LogLevel saved = Logging::Detail::GetTreshold();
    // Installed after connecting, so that set-up is not recorded. Other log lines may pass through
    // as well; only those that start with "RPC: " are kept.
    Logging::Logger::Instance().setFlushFunction([&](const Logging::LogLine& line) {
        std::lock_guard<std::mutex> lock(m);
        if (line.second.rfind("RPC: ", 0) == 0) lines.push_back(line.second);
    });
    Logging::Detail::SetTreshold(Logging::INFO);
    client->do_send<Probe::Echo>({"x"});
    Logging::Detail::SetTreshold(saved);
    // The installed function refers to the locals m and lines, so it has to be replaced before
    // they go out of scope.
    Logging::Logger::Instance().setFlushFunction(Logging::FlushFunction());
    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = "RPC: Probe.Echo ", suffix = " us";
    const std::string& line = lines[0];
    // Guards the subtraction below, which is unsigned and would wrap for a short line. In "RPC:
    // Probe.Echo 57 us" the prefix takes 16 characters and the suffix 3 of 21, which leaves "57".
    ASSERT_GT(line.size(), prefix.size() + suffix.size()) << line;
    const std::string micros = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
    EXPECT_EQ(line.substr(0, prefix.size()), prefix);
    EXPECT_EQ(line.substr(line.size() - suffix.size()), suffix);
    EXPECT_EQ(micros.find_first_not_of("0123456789"), std::string::npos) << line;
}

}  // namespace

namespace {

// ---- bounded set-up, prompt close and abandoned waits --------------------------------------------

TEST(ClientLifecycle, SetUpIsBoundedByTheTimeOutWhenThePeerNeverAnswers) {
    // The peer accepts the connection but leaves the command list query unanswered. The
    // constructor itself must then throw, as the time-out covers set-up as well as connecting.
    Signal done;
    TestPeer peer([&done](PeerConnection& c) {
        c.read();  // the command list query, never answered
        done.wait();
    });
    const auto start = Clock::now();
    try {
        Client client("127.0.0.1", peer.port(), 1);
        ADD_FAILURE() << "a silent peer gave a client";
    } catch (const Client::ConnectionTimeout& e) {
        EXPECT_EQ(e.message, "127.0.0.1:" + std::to_string(peer.port()));
    }
    const double waited = SecondsSince(start);
    done.notify();
    EXPECT_GE(waited, 0.9);
    // The limit is 1 second, so staying under 2 shows that it is not spent twice, once for
    // connecting and once for the query.
    EXPECT_LT(waited, 2.0);
}

TEST(ClientLifecycle, CloseDoesNotWaitForAPeerThatKeepsItsEndOpen) {
    Signal release;
    std::atomic<int> received{0};
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const Frame r = c.read();
        c.reply(r.id, 100, Str({"x"}));
        Frame note;
        while (c.tryRead(note)) {  // answers every request until the client's end of stream
            ++received;
            c.reply(note.id, 100, List({}));
        }
        // The peer holds its end open until the time has been taken, so a client that waited for
        // the peer's end of stream would exceed the half second allowed.
        release.wait();  // and keeps its own end open
    });
    auto client = Connect(peer);
    EXPECT_EQ(client->do_send<Probe::Echo>({"x"}), "x");
    for (int i = 0; i < 3; ++i) client->send_no_return<Probe::Destroy>(RemoteId(i));
    const auto start = Clock::now();
    client.reset();
    const double waited = SecondsSince(start);
    release.notify();
    EXPECT_LT(waited, 0.5);
    // The peer may still be counting when the client is gone, so the count is polled. All three
    // one-way requests must arrive: a prompt close may not drop what was already sent.
    const auto deadline = Clock::now() + PeerTimeout;
    while (received.load() < 3 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(received.load(), 3);
}

TEST(ClientLifecycle, CloseWaitsForAnAwaitedReplyButNotForOneWhoseWaitTimedOut) {
    // Both peers keep their end open; the first answers its request late, the second never.
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "late reply" : "timed out");
        Signal release;
        TestPeer peer([&](PeerConnection& c) {
            c.serveCommandList(kCommands);
            const Frame r = c.read();
            if (answers) {
                // The 300 ms run from the peer's reading of the request, which can come before the
                // client starts its clock. The lower bound of 0.25 seconds allows for that
                // difference.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                c.reply(r.id, 100, Str({"late"}));
            }
            Frame ignored;
            while (c.tryRead(ignored)) {
            }
            release.wait();
        });
        auto client = Connect(peer);
        std::future<std::string> pending;
        if (answers) {
            pending = client->sendImpl("Probe.Echo", EchoArgs("late"));
        } else {
            // The wait ends after 200 ms with no reply, and a late one is to be dropped. Nobody
            // needs the answer any more, so the close has no reason to wait for it.
            EXPECT_THROW(client->call(Request<Probe::Echo>("x")
                                          .until(Clock::now() + std::chrono::milliseconds(200))
                                          .whenLate(WhenLate::dropped())),
                         Client::ConnectionTimeout);
        }
        const auto start = Clock::now();
        client.reset();
        const double waited = SecondsSince(start);
        release.notify();
        if (answers) {
            // The reply came before the socket closed: no reset reached the peer under it.
            EXPECT_GE(waited, 0.25);
            ASSERT_TRUE(Ready(pending));
            EXPECT_NO_THROW(pending.get());
        }
        // Holds for both cases and lies well under the four seconds after which a close gives up,
        // so neither may end by that limit.
        EXPECT_LT(waited, 2.0);
    }
}

// Set by the test below: the handler tells it when its one-way request is made.
Signal* sDestroySent = nullptr;

// A late reply's handler that destroys what the reply made, then lingers on the I/O thread.
void DestroyThenLinger(const Client& client, const std::string&) {
    client.send_no_return<Probe::Destroy>(RemoteId(7));
    sDestroySent->notify();
    // Keeps the I/O thread inside the handler for 200 ms after the signal, so that the test can
    // ask for the close while the one-way request is made but the handler has not returned.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

TEST(ClientLifecycle, AOneWayRequestMadeOnTheIOThreadIsWrittenBeforeACloseAskedWhileItsHandlerRuns) {
    Signal gaveUp, sent, ended;
    sDestroySent = &sent;
    std::vector<std::string> received;
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const Frame made = c.read();
        // The reply is held back until the future is gone; otherwise it could arrive in time and
        // the late handler would not run.
        EXPECT_TRUE(gaveUp.wait());
        c.reply(made.id, 100, Str({"made"}));
        Frame r;
        while (c.tryRead(r)) {  // until the client's close ends the stream
            received.push_back(CommandName(r));
            c.reply(r.id, 100, List({}));
        }
        ended.notify();
    });
    auto client = Connect(peer);
    {
        // The inner block destroys the future without reading it, which is what turns the coming
        // reply into a late one.
        const Future<std::string> dropped =
            client->callAsync(Request<Probe::Echo>("x").whenLate(WhenLate::handled(&DestroyThenLinger)));
    }
    gaveUp.notify();
    ASSERT_TRUE(sent.wait());
    client.reset();  // while the handler still runs
    // The peer signals after its last change to received, so the vector can be read here without a
    // lock.
    ASSERT_TRUE(ended.wait());
    EXPECT_EQ(received, std::vector<std::string>{"Probe.Destroy"});
}

int sInterruptAfter = 0;
std::atomic<int> sChecks{0};
struct Interrupted {};

// With sInterruptAfter at 3, the first two checks return and the third throws. The count is not
// reset by throwing, so each later check would throw as well.
void InterruptAfterSomeChecks() {
    if (++sChecks >= sInterruptAfter) throw Interrupted();
}

TEST(ClientLifecycle, AWaitCheckThatRaisesEndsTheWaitAndTheLateReplyIsDropped) {
    Signal asked, answer;
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const Frame held = c.read();
        asked.notify();
        answer.wait();
        c.reply(held.id, 100, Str({"late"}));
        const Frame next = c.read();
        c.reply(next.id, 100, Str({"next"}));
    });
    auto client = Connect(peer);
    sChecks = 0;
    sInterruptAfter = 3;
    // Set only after connecting, so that waits during set-up do not add to the count.
    const WaitCheck previous = SetWaitCheck(&InterruptAfterSomeChecks);
    const auto start = Clock::now();
    bool interrupted = false;
    try {
        client->do_send<Probe::Echo>({"held"});
    } catch (const Interrupted&) {
        interrupted = true;
    }
    const double waited = SecondsSince(start);
    // Restored before the next request: the count already stands at 3, so the first check of
    // another wait would throw again.
    SetWaitCheck(previous);
    EXPECT_TRUE(interrupted);
    EXPECT_EQ(sChecks.load(), 3);
    // Three checks at most 100 ms apart put the third one within 0.3 seconds. The peer holds its
    // reply until answer is notified, so the wait cannot have ended through a reply.
    EXPECT_LT(waited, 3 * 0.1);  // a check at least every 100 ms
    ASSERT_TRUE(asked.wait());
    answer.notify();
    // The reply to the abandoned request comes first on the stream. This call must pass over
    // "late" and return the reply that carries its own id.
    EXPECT_EQ(client->do_send<Probe::Echo>({"next"}), "next");
}

}  // namespace
