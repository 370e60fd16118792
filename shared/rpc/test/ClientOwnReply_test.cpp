// A synchronous call on an idle connection reads its own reply on the caller's thread. These
// tests drive that path together with the I/O thread: a second thread's request, replies that
// arrive together or out of order, a time-out, a wait check that raises, and the loss of the
// connection while the caller reads. They run under ThreadSanitizer in the test command.
#include <dirent.h>
#include <sys/syscall.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ClientTestSupport.h"
#include "Quorvane/RPC/MessageProtocol/PausePoints.h"
#include "Quorvane/RPC/Wait.h"
#include "TestTrees.h"

namespace Quorvane {
namespace RPC {
namespace Testing {
namespace {

// The replies that ServeEchoes has written so far.
std::atomic<int> sEchoesWritten{0};

// A peer that answers every request with its text, until the client goes.
void ServeEchoes(PeerConnection& c) {
    c.serveCommandList(kCommands);
    Frame r;
    while (c.tryRead(r)) {
        c.reply(r.id, 100, Str({EchoText(r)}));
        ++sEchoesWritten;
    }
}

// Lets the I/O thread finish the set-up and stop reading the idle connection, so that the next
// call goes out, and is answered, on the caller's thread.
void LetTheConnectionSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

// The threads of this process that wait in epoll now: the client's I/O thread (the peer's thread
// blocks in plain reads).
std::vector<std::string> ThreadsInEpoll() {
    std::vector<std::string> found;
    DIR* tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr) return found;
    while (const dirent* entry = ::readdir(tasks)) {
        const std::string tid = entry->d_name;
        if (tid == "." || tid == "..") continue;
        long long call = -1;
        std::ifstream("/proc/self/task/" + tid + "/syscall") >> call;
        bool waits = false;
#ifdef SYS_epoll_wait
        waits = waits || call == SYS_epoll_wait;
#endif
#ifdef SYS_epoll_pwait
        waits = waits || call == SYS_epoll_pwait;
#endif
        if (waits) found.push_back(tid);
    }
    ::closedir(tasks);
    return found;
}

// The context switches of these threads so far, together.
long long ContextSwitches(const std::vector<std::string>& tids) {
    long long total = 0;
    for (const std::string& tid : tids) {
        std::ifstream status("/proc/self/task/" + tid + "/status");
        for (std::string line; std::getline(status, line);) {
            std::istringstream fields(line);
            std::string name;
            long long n = 0;
            if ((fields >> name >> n) && (name == "voluntary_ctxt_switches:" || name == "nonvoluntary_ctxt_switches:"))
                total += n;
        }
    }
    return total;
}

TEST(ClientOwnReply, TheIOThreadSleepsThroughRepliesThatCallersRead) {
    // Calls on an idle connection are read by their callers: the I/O thread must not be woken for
    // each of their replies. Requests that go through the loop, and the close, work as before
    // between and after such calls.
    Signal sawEnd;
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        Frame r;
        while (c.tryRead(r)) c.reply(r.id, 100, Str({EchoText(r)}));
        sawEnd.notify();
    });
    auto client = Connect(peer);
    LetTheConnectionSettle();
    EXPECT_EQ(client->do_send<Probe::Echo>({"first"}), "first");
    std::string shown;
    std::getline(std::ifstream("/proc/self/syscall"), shown);
    if (shown.empty()) GTEST_SKIP() << "this system does not show the system call a thread waits in";
    const std::vector<std::string> loop = ThreadsInEpoll();
    ASSERT_FALSE(loop.empty()) << "no thread waits in epoll";
    const long long before = ContextSwitches(loop);
    constexpr int kCalls = 200;
    for (int i = 0; i < kCalls; ++i) ASSERT_EQ(client->do_send<Probe::Echo>({std::to_string(i)}), std::to_string(i));
    EXPECT_LT(ContextSwitches(loop) - before, kCalls / 10);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(client->do_send_async<Probe::Echo>({"through the loop"}).get(), "through the loop");
        LetTheConnectionSettle();
        EXPECT_EQ(client->do_send<Probe::Echo>({"own"}), "own");
    }
    client.reset();
    EXPECT_TRUE(sawEnd.wait());  // the peer reads the end of the stream after the last request
}

TEST(ClientOwnReply, TwoCallersReplyOrders) {
    // The first caller is reading its own reply when a second thread's request goes out through
    // the loop; the peer then answers in one of these orders. Each caller gets its own reply.
    enum class Order { SecondFirst, BothInOneWrite, FirstThenSecond };
    for (const Order order : {Order::SecondFirst, Order::BothInOneWrite, Order::FirstThenSecond}) {
        SCOPED_TRACE(static_cast<int>(order));
        Signal firstAsked;
        TestPeer peer([&](PeerConnection& c) {
            c.serveCommandList(kCommands);
            const Frame first = c.read();
            firstAsked.notify();
            const Frame second = c.read();
            const std::string a = PeerConnection::ReplyBody(100, Str({EchoText(first)}));
            const std::string b = PeerConnection::ReplyBody(100, Str({EchoText(second)}));
            switch (order) {
                case Order::SecondFirst:
                    c.write(second.id, b);
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    c.write(first.id, a);
                    break;
                case Order::BothInOneWrite:
                    c.writeRaw(Header(1, 0, 0, first.id, static_cast<unsigned>(12 + a.size())) + a +
                               Header(1, 0, 0, second.id, static_cast<unsigned>(12 + b.size())) + b);
                    break;
                case Order::FirstThenSecond:
                    c.write(first.id, a);
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    c.write(second.id, b);
                    break;
            }
            const Frame last = c.read();
            c.reply(last.id, 100, Str({EchoText(last)}));
        });
        auto client = Connect(peer);
        LetTheConnectionSettle();
        std::string firstResult;
        std::thread firstCaller([&] { firstResult = client->do_send<Probe::Echo>({"first"}); });
        ASSERT_TRUE(firstAsked.wait());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the first caller reads by now
        EXPECT_EQ(client->do_send<Probe::Echo>({"second"}), "second");
        firstCaller.join();
        EXPECT_EQ(firstResult, "first");
        // Reading went back and forth without losing the connection's order.
        EXPECT_EQ(client->do_send<Probe::Echo>({"last"}), "last");
    }
}

TEST(ClientOwnReply, ManyCallersOfEveryKindGetTheirOwnReplies) {
    // Synchronous calls from two threads, asynchronous calls from a third and one-way sends from
    // a fourth, all on one connection that a peer answers as fast as it can.
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        Frame r;
        while (c.tryRead(r)) {
            const RecursiveAttribute tree = PeerConnection::Tree(r);
            if (tree.getVector<RecursiveAttribute>().at(0).getVector<std::string>().at(0) != "Probe.Echo") continue;
            c.reply(r.id, 100, Str({EchoText(r)}));
        }
    });
    auto client = Connect(peer);
    LetTheConnectionSettle();
    constexpr int kCalls = 300;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i) {
                const std::string text = std::to_string(t) + "/" + std::to_string(i);
                if (client->do_send<Probe::Echo>({text}) != text) ++wrong;
            }
        });
    }
    threads.emplace_back([&] {
        for (int i = 0; i < kCalls / 10; ++i) {
            const std::string text = "async/" + std::to_string(i);
            Future<std::string> f = client->do_send_async<Probe::Echo>({text});
            if (f.get() != text) ++wrong;
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kCalls / 10; ++i) {
            client->send_no_return<Probe::Destroy>(RemoteId(i));
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(ClientOwnReply, ATimedOutCallLeavesItsLateReplyToBeDropped) {
    Signal lateSent;
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const Frame slow = c.read();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        c.reply(slow.id, 100, Str({"late"}));
        lateSent.notify();
        const Frame next = c.read();
        c.reply(next.id, 100, Str({EchoText(next)}));
    });
    auto client = Connect(peer);
    client->setExceptionMapper(&MapToLogicError);
    LetTheConnectionSettle();
    const auto start = Clock::now();
    const std::exception_ptr e =
        Raised([&] {
            client->call(Request<Probe::Echo>("slow")
                             .until(Clock::now() + std::chrono::milliseconds(100))
                             .whenLate(WhenLate::dropped()));
        });
    const double waited = SecondsSince(start);
    EXPECT_EQ(WhatIf<std::logic_error>(e), "mapped ConnectionTimeout");
    EXPECT_GE(waited, 0.09);
    EXPECT_LT(waited, 0.2);
    ASSERT_TRUE(lateSent.wait());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the late reply has arrived
    EXPECT_EQ(client->do_send<Probe::Echo>({"next"}), "next");
}

struct Interrupted {};

std::atomic<Clock::time_point> sGiveUpAt{Clock::time_point::max()};

void GiveUpAtTheDeadline() {
    if (Clock::now() >= sGiveUpAt.load()) throw Interrupted();
}

TEST(ClientOwnReply, ACallThatGoesOutAsAnotherCallerFinishesReadingIsStillRead) {
    // Two threads make one call each at nearly the same time, then nothing more until both have
    // their replies: a call that goes out just as the other caller finishes reading its own reply
    // must still have its reply read, by itself or by the loop, though no later request comes to
    // wake the loop. A call left with nobody reading would wait for good; the wait check ends
    // such a wait after a second.
    TestPeer peer(&ServeEchoes);
    auto client = Connect(peer);
    LetTheConnectionSettle();
    const WaitCheck previous = SetWaitCheck(&GiveUpAtTheDeadline);
    constexpr int kRounds = 2000;
    std::atomic<int> stalled{0};
    // Both threads meet here before a round and after it; the last to come sets the round's
    // deadline.
    std::atomic<int> waiting{0}, generation{0};
    const auto meet = [&] {
        const int g = generation.load();
        if (waiting.fetch_add(1) == 1) {
            waiting = 0;
            sGiveUpAt = Clock::now() + std::chrono::seconds(1);
            ++generation;
        } else {
            while (generation.load() == g) std::this_thread::yield();
        }
    };
    const auto call = [&](int t) {
        std::mt19937 random(t);
        for (int r = 0; r < kRounds; ++r) {
            meet();
            if (t == 1) {  // a little after the other one
                const auto until = Clock::now() + std::chrono::microseconds(random() % 60);
                while (Clock::now() < until) {
                }
            }
            try {
                client->do_send<Probe::Echo>({"x"});
            } catch (const Interrupted&) {
                ++stalled;
            }
            meet();  // nothing more goes out until both replies are in
        }
    };
    std::thread other(call, 1);
    call(0);
    other.join();
    SetWaitCheck(previous);
    sGiveUpAt = Clock::time_point::max();
    EXPECT_EQ(stalled.load(), 0) << "of " << kRounds << " rounds";
}

int sChecksLeft = 0;
std::atomic<int> sChecks{0};

void InterruptWhenNoChecksAreLeft() {
    ++sChecks;
    if (--sChecksLeft < 0) throw Interrupted();
}

TEST(ClientOwnReply, TheWaitCheckRunsWhileTheCallerReads) {
    // The peer never answers the first call: the caller's wait check runs every slice and ends
    // the wait; the connection stays usable.
    Signal asked;
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        c.read();
        asked.notify();
        const Frame next = c.read();
        c.reply(next.id, 100, Str({EchoText(next)}));
    });
    auto client = Connect(peer);
    LetTheConnectionSettle();
    sChecks = 0;
    sChecksLeft = 4;
    const WaitCheck previous = SetWaitCheck(&InterruptWhenNoChecksAreLeft);
    const auto start = Clock::now();
    const std::exception_ptr e = Raised([&] { client->do_send<Probe::Echo>({"unanswered"}); });
    const double waited = SecondsSince(start);
    SetWaitCheck(previous);
    EXPECT_NE(e, nullptr);
    EXPECT_EQ(sChecks.load(), 5);
    EXPECT_LT(waited, 5 * 0.1);  // a check at least every slice of 50 ms, with room for load
    ASSERT_TRUE(asked.wait());
    EXPECT_EQ(client->do_send<Probe::Echo>({"next"}), "next");
}

std::vector<Clock::time_point> sCheckTimes;

void RecordCheck() { sCheckTimes.push_back(Clock::now()); }

TEST(ClientOwnReply, TheWaitCheckRunsBetweenQuickCalls) {
    // Every reply comes at once, so no single wait lasts a slice: the check still runs at least
    // every slice of the caller's time, between the calls.
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        for (;;) {
            const Frame next = c.read();
            const std::string text = EchoText(next);
            c.reply(next.id, 100, Str({text}));
            if (text == "last") return;
        }
    });
    auto client = Connect(peer);
    LetTheConnectionSettle();
    sCheckTimes.clear();
    const WaitCheck previous = SetWaitCheck(&RecordCheck);
    const auto start = Clock::now();
    while (SecondsSince(start) < 0.4) ASSERT_EQ(client->do_send<Probe::Echo>({"quick"}), "quick");
    const auto end = Clock::now();
    SetWaitCheck(previous);
    EXPECT_EQ(client->do_send<Probe::Echo>({"last"}), "last");
    ASSERT_GE(sCheckTimes.size(), 4u);
    std::chrono::steady_clock::duration longest = sCheckTimes.front() - start;
    for (std::size_t i = 1; i < sCheckTimes.size(); ++i) longest = std::max(longest, sCheckTimes[i] - sCheckTimes[i - 1]);
    longest = std::max(longest, end - sCheckTimes.back());
    EXPECT_LT(longest, std::chrono::milliseconds(250));  // a slice of 50 ms, with room for load
}

std::atomic<int> sCheckRuns{0};
void CountCheckRuns() { ++sCheckRuns; }
thread_local bool tLetTheReplyArrive = false;
thread_local int tEchoesBefore = 0;

// Waits (bounded) until the peer has written a reply since it had written `before`.
void AwaitAnEchoSince(int before) {
    const Clock::time_point giveUp = Clock::now() + PeerTimeout;
    while (sEchoesWritten.load() == before && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// At the pause point after the send: the reply arrives and the check's last run grows old, so
// that the wait begins with the reply in and its poll runs the check; only that run counts.
void LetTheReplyArrive(MessageProtocol::PausePoint point) {
    if (point != MessageProtocol::PausePoint::Sent || !std::exchange(tLetTheReplyArrive, false)) return;
    std::this_thread::sleep_for(PollSlice + std::chrono::milliseconds(5));
    AwaitAnEchoSince(tEchoesBefore);
    sCheckRuns = 0;
}

TEST(ClientOwnReply, AWaitWhoseReplyIsInRunsTheWaitCheckOnceBeforeTheCallerHasIt) {
    // A signal handler (Ctrl-C) runs between quick requests: every wait polls the check before it
    // begins, also when the reply is there already, read on this thread or by the loop.
    TestPeer peer(&ServeEchoes);
    auto client = Connect(peer);
    const struct {
        const char* name;
        std::function<std::string()> call;
    } rows[] = {
        {"call", [&] { return client->call(Request<Probe::Echo>("in")); }},
        {"do_send", [&] { return client->do_send<Probe::Echo>({"in"}); }},
        {"Future::get, the reply read by the loop",
         [&] {
             Future<std::string> f = client->do_send_async<Probe::Echo>({"in"});
             EXPECT_TRUE(Ready(f));
             return f.get();
         }},
        {"Future::get, the reply read on this thread",
         [&] { return client->callAsync(Request<Probe::Echo>("in").waitedHere()).get(); }},
    };
    const WaitCheck previous = SetWaitCheck(&CountCheckRuns);
    MessageProtocol::SetPauseHook(&LetTheReplyArrive);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LetTheConnectionSettle();
        sCheckRuns = 0;
        tEchoesBefore = sEchoesWritten.load();
        tLetTheReplyArrive = true;
        EXPECT_EQ(row.call(), "in");
        EXPECT_FALSE(tLetTheReplyArrive) << "the request did not go out from this thread";
        EXPECT_EQ(sCheckRuns.load(), 1);
    }
    MessageProtocol::SetPauseHook(nullptr);
    SetWaitCheck(previous);
}

TEST(ClientOwnReply, ConnectionLostWhileTheCallerReads) {
    // The peer ends the connection with no reply, or after half of one; the caller's error is the
    // lost connection through the request's mapper (or the installed one), as for a request the
    // loop reads, and so is every later call.
    for (const bool halfReply : {false, true}) {
        for (const bool ownMapper : {false, true}) {
            SCOPED_TRACE(std::string(halfReply ? "half a reply" : "no reply") + (ownMapper ? ", own mapper" : ""));
            TestPeer peer([&](PeerConnection& c) {
                c.serveCommandList(kCommands);
                const Frame r = c.read();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (halfReply) {
                    const std::string body = PeerConnection::ReplyBody(100, Str({"cut"}));
                    c.writeRaw(Header(1, 0, 0, r.id, static_cast<unsigned>(12 + body.size())) +
                               body.substr(0, body.size() / 2));
                }
                c.close();
            });
            auto client = Connect(peer);
            const auto mapper = std::make_shared<const Client::ExceptionMapper>(&MapToLogicError);
            if (!ownMapper) client->setExceptionMapper(&MapToLogicError);
            LetTheConnectionSettle();
            const auto start = Clock::now();
            const std::exception_ptr lost =
                Raised([&] { client->do_send<Probe::Echo>({"x"}, ownMapper ? mapper : nullptr); });
            EXPECT_LT(SecondsSince(start), 1.0);
            EXPECT_EQ(WhatIf<std::logic_error>(lost), "mapped ConnectionError");
            const std::exception_ptr later =
                Raised([&] { client->do_send<Probe::Echo>({"y"}, ownMapper ? mapper : nullptr); });
            EXPECT_EQ(WhatIf<std::logic_error>(later), "mapped ConnectionError");
        }
    }
}


// ---- a step of the loop just after a caller's request went out from the caller's thread -------

// What the loop does at the pause point after a caller's send, before the caller reads.
enum class LoopStep {
    Forget,     // forgets an id that nobody awaits (another caller's deadline passed)
    OtherCall,  // sends another thread's request
    Close,      // closes the connection (another thread's Client::close)
    End,        // meets the end of the connection while it reads (a persistent callback keeps it reading)
};
enum class CallKind { Plain, Deadline, Async };

struct Stranded {};

// Whether `e` holds an E.
template <class E> bool Holds(const std::exception_ptr& e) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const E&) {
        return true;
    } catch (...) {
        // Any other exception: not an E.
    }
    return false;
}

thread_local Clock::time_point tStrandedAt = Clock::time_point::max();
void EndStrandedCalls() {
    if (Clock::now() >= tStrandedAt) throw Stranded();
}

// Set once, by the loop's first take-over of direct sending after it is armed. It is armed just
// before the call, on a connection that nothing else uses, so that first take-over is the one
// that the step after the send brings about, however late the caller's thread comes to the step
// (the end of the connection may take the request over before that).
struct TookOver {
    std::promise<void> promise;
    std::atomic<bool> set{false};
    void notify() {
        if (!set.exchange(true)) promise.set_value();
    }
};
std::atomic<TookOver*> sTookOver{nullptr};
thread_local std::function<void()> tAfterSend;

void AtLoopSteps(MessageProtocol::PausePoint point) {
    if (point == MessageProtocol::PausePoint::LoopTookOver) {
        if (TookOver* t = sTookOver.load()) t->notify();
    } else if (point == MessageProtocol::PausePoint::Sent && tAfterSend) {
        const std::function<void()> step = std::move(tAfterSend);
        tAfterSend = nullptr;
        step();
    }
}

TEST(ClientOwnReply, ALoopStepRightAfterACallersSendLeavesItsReplyToBeRead) {
    // Whatever the loop does between a caller's send from its own thread and its reading, the
    // reply is read: by the caller, or by the loop once it has taken the request over. No other
    // traffic comes to rescue a call that nobody reads for: such a call is stranded a second after
    // the step.
    const struct {
        LoopStep step;
        CallKind kind;
        const char* name;
    } rows[] = {
        {LoopStep::Forget, CallKind::Plain, "a forget, a plain call"},
        {LoopStep::Forget, CallKind::Deadline, "a forget, a call with a deadline"},
        {LoopStep::Forget, CallKind::Async, "a forget, an asynchronous call"},
        {LoopStep::OtherCall, CallKind::Plain, "another thread's call"},
        {LoopStep::Close, CallKind::Plain, "a close"},
        {LoopStep::End, CallKind::Plain, "the end of the connection"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestPeer peer([&](PeerConnection& c) {
            c.serveCommandList(kCommands);
            Frame r;
            while (c.tryRead(r)) {
                if (CommandName(r) != "Probe.Echo") continue;
                const std::string text = EchoText(r);
                if (row.step == LoopStep::End && text == "call") return;  // the connection ends
                c.reply(r.id, 100, Str({text}));
            }
        });
        auto client = Connect(peer);
        client->setExceptionMapper(&MapToLogicError);
        if (row.step == LoopStep::End) {
            // Its reply is in before the call, so that only the end takes the call over.
            auto watched = std::make_shared<std::promise<void>>();
            auto once = std::make_shared<std::atomic<bool>>(false);
            client->sendImplWithPersistentCallback("Probe.Echo", EchoArgs("watch"), [watched, once](Expected<std::string>) {
                if (!once->exchange(true)) watched->set_value();
            });
            ASSERT_TRUE(Ready(watched->get_future()));
        }
        LetTheConnectionSettle();

        TookOver tookOver;
        std::future<void> loopTookOver = tookOver.promise.get_future();
        bool tookOverInTime = false;
        std::thread other;
        std::string otherResult;
        tAfterSend = [&] {
            switch (row.step) {
                case LoopStep::Forget: client->forgetReply(0xF0000000u); break;
                case LoopStep::OtherCall:
                    other = std::thread([&] {
                        tStrandedAt = Clock::now() + std::chrono::seconds(1);
                        const std::exception_ptr e = Raised([&] { otherResult = client->do_send<Probe::Echo>({"other"}); });
                        EXPECT_EQ(e, nullptr) << "the other call";
                    });
                    break;
                case LoopStep::Close: other = std::thread([&] { client->close(); }); break;
                case LoopStep::End: break;  // the peer ends the connection as the request comes
            }
            tookOverInTime = loopTookOver.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
            tStrandedAt = Clock::now() + std::chrono::seconds(1);  // the call's own time starts now
        };
        sTookOver.store(&tookOver);
        MessageProtocol::SetPauseHook(&AtLoopSteps);
        const WaitCheck previous = SetWaitCheck(&EndStrandedCalls);
        tStrandedAt = Clock::now() + std::chrono::seconds(2);
        std::string result;
        const std::exception_ptr e = Raised([&] {
            switch (row.kind) {
                case CallKind::Plain: result = client->do_send<Probe::Echo>({"call"}); break;
                case CallKind::Deadline:
                    result = client->call(Request<Probe::Echo>("call").until(Clock::now() + std::chrono::seconds(2)));
                    break;
                case CallKind::Async: result = client->do_send_async<Probe::Echo>({"call"}).get(); break;
            }
        });
        const bool stranded = Holds<Stranded>(e);
        if (other.joinable()) other.join();
        // The connection goes on as before (but after its close or end).
        std::string after = "after";
        if (row.step != LoopStep::Close && row.step != LoopStep::End) {
            tStrandedAt = Clock::now() + std::chrono::seconds(1);
            after = "<none>";
            Raised([&] { after = client->do_send<Probe::Echo>({"after"}); });
        }
        tStrandedAt = Clock::time_point::max();
        SetWaitCheck(previous);
        MessageProtocol::SetPauseHook(nullptr);
        sTookOver.store(nullptr);
        tAfterSend = nullptr;

        EXPECT_TRUE(tookOverInTime) << "the loop did not take direct sending back";
        EXPECT_FALSE(stranded) << "nobody read the call's reply";
        if (row.step == LoopStep::End) {
            EXPECT_EQ(WhatIf<std::logic_error>(e), "mapped ConnectionError");
            continue;
        }
        EXPECT_EQ(e, nullptr);
        EXPECT_EQ(result, "call");
        if (row.step == LoopStep::OtherCall) {
            EXPECT_EQ(otherResult, "other");
        }
        EXPECT_EQ(after, "after");
    }
}

// ---- a wait check that raises as a wait for a reply begins ------------------------------------

// The replies that a request's late-reply handler took, by their text.
struct LateEchoes {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> texts;

    void clear() {
        const std::lock_guard<std::mutex> lock(mutex);
        texts.clear();
    }
    void took(std::string text) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            texts.push_back(std::move(text));
        }
        changed.notify_all();
    }
    bool tookWithin(const std::string& text, std::chrono::milliseconds bound) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, bound, [&] { return std::count(texts.begin(), texts.end(), text) != 0; });
    }
};
LateEchoes sLateEchoes;

void TakeLateEcho(const Client& client, const std::string& body) {
    sLateEchoes.took(client.deserialize_maybe_result<std::string>(body));
}

thread_local bool tRaiseAfterSend = false;
thread_local bool tReplyInFirst = false;
thread_local bool tRaiseAtNextCheck = false;

// At the pause point after the send: the check's last run grows older than its poll slice and,
// for a row whose reply is in first, the reply arrives; then the check raises the next time it
// runs, which is the first poll after the send.
void RaiseAtTheFirstPollAfterTheSend(MessageProtocol::PausePoint point) {
    if (point != MessageProtocol::PausePoint::Sent || !std::exchange(tRaiseAfterSend, false)) return;
    std::this_thread::sleep_for(PollSlice + std::chrono::milliseconds(5));
    if (tReplyInFirst) AwaitAnEchoSince(tEchoesBefore);
    tRaiseAtNextCheck = true;
}

void RaiseOnceArmed() {
    if (std::exchange(tRaiseAtNextCheck, false)) throw Interrupted();
    EndStrandedCalls();
}

TEST(ClientOwnReply, AWaitCheckThatRaisesAtTheFirstPollLeavesTheReplyToTheLoop) {
    // A script's signal handler raises as the wait for a reply begins. Whoever was to read the
    // reply, it is read: the request's late-reply handler takes it soon, with no other traffic on
    // the connection, and the next call is answered at once. A reply that its caller was to read
    // itself and that the caller left unread in the socket, the loop parked, would wait there
    // until another request passed the loop.
    const WhenLate late = WhenLate::handled(&TakeLateEcho);
    const auto call = [&](const Client& c, const std::string& text) { c.call(Request<Probe::Echo>(text).whenLate(late)); };
    const struct {
        const char* name;
        const char* text;  // the peer holds the reply to "held" until the call has raised
        bool replyInFirst;
        std::function<void(const Client&, const std::string&)> call;
    } rows[] = {
        {"a call read on this thread, its reply not in yet", "held", false, call},
        {"a call read on this thread, its reply in", "in a call", true, call},
        {"Future::get of a request waited for on this thread, its reply in", "in a Future", true,
         [&](const Client& c, const std::string& text) {
             c.callAsync(Request<Probe::Echo>(text).waitedHere().whenLate(late)).get();
         }},
        {"Future::get of an asynchronous call, its reply read by the loop", "read by the loop", true,
         [&](const Client& c, const std::string& text) {
             Future<std::string> f = c.callAsync(Request<Probe::Echo>(text).whenLate(late));
             EXPECT_TRUE(Ready(f));
             f.get();
         }},
        {"a Future of a request waited for on this thread, dropped unread", "dropped", true,
         [&](const Client& c, const std::string& text) {
             Future<std::string> f = c.callAsync(Request<Probe::Echo>(text).waitedHere().whenLate(late));
             PollWaitCheck();  // the caller's next step polls: the check raises, and the Future goes unread
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Signal release;
        TestPeer peer([&](PeerConnection& c) {
            c.serveCommandList(kCommands);
            Frame r;
            while (c.tryRead(r)) {
                const std::string text = EchoText(r);
                if (text == "held") release.wait();
                c.reply(r.id, 100, Str({text}));
                ++sEchoesWritten;
            }
        });
        auto client = Connect(peer);
        LetTheConnectionSettle();
        sLateEchoes.clear();
        tEchoesBefore = sEchoesWritten.load();
        tReplyInFirst = row.replyInFirst;
        tRaiseAfterSend = true;
        MessageProtocol::SetPauseHook(&RaiseAtTheFirstPollAfterTheSend);
        const WaitCheck previous = SetWaitCheck(&RaiseOnceArmed);

        const std::exception_ptr e = Raised([&] { row.call(*client, row.text); });
        const bool sentHere = !tRaiseAfterSend;
        release.notify();
        const bool taken = sLateEchoes.tookWithin(row.text, std::chrono::seconds(1));
        tStrandedAt = Clock::now() + std::chrono::seconds(1);
        std::string next = "<none>";
        const std::exception_ptr nextError = Raised([&] { next = client->do_send<Probe::Echo>({"next"}); });

        tStrandedAt = Clock::time_point::max();
        tRaiseAfterSend = tRaiseAtNextCheck = false;
        SetWaitCheck(previous);
        MessageProtocol::SetPauseHook(nullptr);

        EXPECT_TRUE(sentHere) << "the request did not go out from this thread";
        EXPECT_TRUE(Holds<Interrupted>(e)) << "the check did not raise at the first poll after the send";
        EXPECT_TRUE(taken) << "the late reply's handler did not take the reply within a second";
        EXPECT_EQ(nextError, nullptr) << "the next call was not answered within a second";
        EXPECT_EQ(next, "next");
    }
}

}  // namespace
}  // namespace Testing
}  // namespace RPC
}  // namespace Quorvane
