// Many threads on one connection at once, with the windows between the hand-over's steps widened
// (PausePoints.h): synchronous calls that read their own replies, calls whose deadline often
// passes (so the loop forgets their replies while other callers read), asynchronous calls,
// one-way sends, a persistent callback that comes and goes, and forgets of ids that nobody
// awaits. Every call carries a token that its reply echoes; a wrong reply, a broken promise or a
// call that does not end in time fails the test. A second run has one caller alone beside the
// forgets, with no other traffic to rescue a call whose reply nobody reads. Both run for a
// bounded time, also under ThreadSanitizer in the test command.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <queue>
#include <random>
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

using MessageProtocol::PausePoint;

// How long the threads run, and how long one call may take before it counts as hung.
constexpr auto kRunTime = std::chrono::seconds(8);
constexpr auto kHangBound = std::chrono::seconds(2);
// The same for the caller that is alone beside the forgets: its calls wait for no other, so a
// bound well under its calls' deadline (kAloneDeadline) finds one that nobody reads for.
constexpr auto kAloneRunTime = std::chrono::seconds(4);
constexpr auto kAloneHangBound = std::chrono::milliseconds(500);
constexpr auto kAloneDeadline = std::chrono::seconds(5);

// The thread that forgets ids nobody awaits: its own pause points are not widened, so that its
// forgets come as often as it makes them.
thread_local bool tForgetsOnly = false;

std::mt19937& ThreadRandom() {
    thread_local std::mt19937 random(std::hash<std::thread::id>()(std::this_thread::get_id()));
    return random;
}

// Holds a thread at a pause point now and then: a yield, or a sleep of up to 200 µs. A caller
// that has just taken its own reply, or that gives up waiting for one, often and for up to a
// millisecond: so the loop's steps and other callers' requests come while the first still
// reads, and the loop learns of a forgotten reply after it has come and other calls went out.
void PauseSometimes(PausePoint point) {
    if (tForgetsOnly) return;
    std::mt19937& random = ThreadRandom();
    if (point == PausePoint::ReplyTaken || point == PausePoint::Forgetting) {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        return;
    }
    const unsigned roll = random() % 16;
    if (roll < 3) {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 200));
    } else if (roll < 7) {
        std::this_thread::yield();
    }
}

struct Hung {};
thread_local Clock::time_point tCallBound = Clock::time_point::max();

// The wait check: a call that has not ended within its bound is hung.
void EndHungCalls() {
    if (Clock::now() >= tCallBound) throw Hung();
}

// A peer that answers every Echo with its text and every Destroy with nothing; a text
// "late/<µs>/..." is answered that many microseconds after it came, so replies also come out of
// order. One thread reads, another writes the replies as they fall due.
void ServeWithLateReplies(PeerConnection& c) {
    c.serveCommandList(kCommands);
    struct Due {
        Clock::time_point at;
        unsigned int id;
        RecursiveAttribute payload;
        bool operator>(const Due& other) const { return at > other.at; }
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> due;
    bool ended = false;
    std::thread writer([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            if (due.empty()) {
                if (ended) return;
                changed.wait(lock);
                continue;
            }
            const Clock::time_point at = due.top().at;  // the queue may grow while this waits
            if (Clock::now() < at) {
                changed.wait_until(lock, at);
                continue;
            }
            const Due next = due.top();
            due.pop();
            lock.unlock();
            try {
                c.reply(next.id, 100, next.payload);
            } catch (...) {
                // The client has gone: the reader ends too.
            }
            lock.lock();
        }
    });
    Frame r;
    while (c.tryRead(r)) {
        const std::string command = CommandName(r);
        Due reply{Clock::now(), r.id, List({})};
        if (command == "Probe.Echo") {
            const std::string text = EchoText(r);
            reply.payload = Str({text});
            if (text.rfind("late/", 0) == 0) reply.at += std::chrono::microseconds(std::stoul(text.substr(5)));
        }
        const std::lock_guard<std::mutex> lock(mutex);
        due.push(std::move(reply));
        changed.notify_one();
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ended = true;
        changed.notify_one();
    }
    writer.join();
}

// Forgets ids that nobody awaits (far above any id that a test's requests take), one every 100 to
// 400 µs, as the loop is told of calls whose deadline passed.
void ForgetIdsNobodyAwaits(const Client& client, Clock::time_point until) {
    tForgetsOnly = true;
    std::mt19937& random = ThreadRandom();
    while (Clock::now() < until) {
        client.forgetReply(0xF0000000u + random() % 4096);
        std::this_thread::sleep_for(std::chrono::microseconds(100 + random() % 300));
    }
}

struct Tally {
    std::atomic<int> calls{0};
    std::atomic<int> timedOut{0};
    std::atomic<int> wrong{0};
    std::atomic<int> broken{0};
    std::atomic<int> hung{0};
    std::atomic<int> other{0};
};

// Runs `call` until the run time is over, counting what went wrong. `call` returns whether the
// reply was the right one (a time-out is right for a call with a deadline, unless `bound` ends
// the call first).
template <class Call>
void Repeat(Clock::time_point until, Tally& tally, Call call, Clock::duration bound = kHangBound) {
    int i = 0;
    while (Clock::now() < until) {
        tCallBound = Clock::now() + bound;
        try {
            if (!call(i++)) ++tally.wrong;
        } catch (const Hung&) {
            ++tally.hung;
        } catch (const std::future_error&) {
            ++tally.broken;
        } catch (const std::logic_error& e) {
            // The mapped time-out of a call with a deadline.
            if (std::string(e.what()) == "mapped ConnectionTimeout") {
                ++tally.timedOut;
            } else {
                ++tally.other;
            }
        } catch (...) {
            ++tally.other;
        }
        tCallBound = Clock::time_point::max();
        ++tally.calls;
    }
}

// A client of the late-replying peer, its loop parked, its calls bounded (EndHungCalls) and the
// hand-over's windows widened (PauseSometimes) until finish, which then makes one more call.
class WidenedRun {
public:
    WidenedRun() {
        client->setExceptionMapper(&MapToLogicError);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the loop parks
        previousCheck_ = SetWaitCheck(&EndHungCalls);
        MessageProtocol::SetPauseHook(&PauseSometimes);
    }
    ~WidenedRun() { finish(); }
    WidenedRun(const WidenedRun&) = delete;
    WidenedRun& operator=(const WidenedRun&) = delete;

    // The connection goes on as before: the reply of one more call, bounded too ("<none>" when
    // it did not come).
    std::string finish() {
        if (finished_) return "<none>";
        finished_ = true;
        MessageProtocol::SetPauseHook(nullptr);
        std::string after = "<none>";
        tCallBound = Clock::now() + kHangBound;
        Raised([&] { after = client->do_send<Probe::Echo>({"after"}); });
        tCallBound = Clock::time_point::max();
        SetWaitCheck(previousCheck_);
        return after;
    }

    TestPeer peer{&ServeWithLateReplies};
    const std::unique_ptr<Client> client = Connect(peer);

private:
    WaitCheck previousCheck_ = nullptr;
    bool finished_ = false;
};

TEST(ClientInterleavings, EveryCallOfEveryKindGetsItsOwnReplyWhateverTheInterleaving) {
    WidenedRun run;
    Client* const client = run.client.get();
    const Clock::time_point until = Clock::now() + kRunTime;
    Tally tally;
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            Repeat(until, tally, [&](int i) {
                const std::string token = "plain/" + std::to_string(t) + "/" + std::to_string(i);
                std::this_thread::sleep_for(std::chrono::microseconds(ThreadRandom()() % 1000));
                return client->do_send<Probe::Echo>({token}) == token;
            });
        });
    }
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&, t] {
            Repeat(until, tally, [&](int i) {
                // Most replies come a little after the deadline: the loop forgets them soon after.
                std::mt19937& random = ThreadRandom();
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 1000));
                const unsigned wait = random() % 1000;
                const unsigned late = wait + random() % 500;
                const std::string token =
                    "late/" + std::to_string(late) + "/" + std::to_string(t) + "/" + std::to_string(i);
                return client->call(Request<Probe::Echo>(token)
                                        .until(Clock::now() + std::chrono::microseconds(wait))
                                        .whenLate(WhenLate::dropped())) == token;
            });
        });
    }
    threads.emplace_back([&] {
        Repeat(until, tally, [&](int i) {
            const std::string token = "async/" + std::to_string(i);
            std::this_thread::sleep_for(std::chrono::microseconds(ThreadRandom()() % 1000));
            Future<std::string> pending = client->do_send_async<Probe::Echo>({token});
            return pending.get() == token;
        });
    });
    threads.emplace_back([&] {
        Repeat(until, tally, [&](int i) {
            client->send_no_return<Probe::Destroy>(RemoteId(i));
            std::this_thread::sleep_for(std::chrono::microseconds(ThreadRandom()() % 2000));
            return true;
        });
    });
    threads.emplace_back([&] { ForgetIdsNobodyAwaits(*client, until); });
    threads.emplace_back([&] {
        Repeat(until, tally, [&](int i) {
            // A persistent callback keeps the loop reading while it is there.
            const std::string token = "watch/" + std::to_string(i);
            auto got = std::make_shared<std::promise<std::string>>();
            auto once = std::make_shared<std::atomic<bool>>(false);
            const unsigned int id = client->sendImplWithPersistentCallback(
                "Probe.Echo", EchoArgs(token), [got, once](Expected<std::string> reply) {
                    if (once->exchange(true)) return;
                    try {
                        got->set_value(reply.get());
                    } catch (...) {
                        got->set_exception(std::current_exception());
                    }
                });
            std::future<std::string> reply = got->get_future();
            const bool came = Detail::WaitUntil(reply, Clock::now() + kHangBound) == std::future_status::ready;
            client->removePersistentCallback(id);
            if (!came) throw Hung();
            const std::string body = reply.get();
            std::this_thread::sleep_for(std::chrono::microseconds(ThreadRandom()() % 20000));
            return client->deserialize_maybe_result<std::string>(body) == token;
        });
    });
    for (std::thread& t : threads) t.join();
    const std::string after = run.finish();

    EXPECT_EQ(tally.wrong.load(), 0);
    EXPECT_EQ(tally.broken.load(), 0) << "broken promises";
    EXPECT_EQ(tally.hung.load(), 0) << "calls not ended within " << kHangBound.count() << " s";
    EXPECT_EQ(tally.other.load(), 0);
    EXPECT_GT(tally.timedOut.load(), 0) << "no call met its deadline: the loop never forgot a reply";
    EXPECT_EQ(after, "after");
    std::cout << "[          ] " << tally.calls.load() << " calls, " << tally.timedOut.load() << " timed out"
              << std::endl;
}

TEST(ClientInterleavings, ACallerAloneBesideForgetsOfIdsNobodyAwaitsGetsEveryReplyAtOnce) {
    // One caller on an otherwise idle connection, and a thread that forgets ids nobody awaits:
    // no other request comes to make the loop read, and no persistent callback keeps it reading.
    // Every call must end with its own reply well before its deadline.
    WidenedRun run;
    Client* const client = run.client.get();
    const Clock::time_point until = Clock::now() + kAloneRunTime;
    Tally tally;
    std::thread forgets([&] { ForgetIdsNobodyAwaits(*client, until); });
    Repeat(
        until, tally,
        [&](int i) {
            const std::string token = "alone/" + std::to_string(i);
            std::this_thread::sleep_for(std::chrono::microseconds(ThreadRandom()() % 300));
            switch (i % 4) {
                case 0: return client->do_send<Probe::Echo>({token}) == token;
                case 1: return client->call(Request<Probe::Echo>(token).until(Clock::now() + kAloneDeadline)) == token;
                case 2: return client->do_send_async<Probe::Echo>({token}).get() == token;
                default: return client->callAsync(Request<Probe::Echo>(token).waitedHere()).get() == token;
            }
        },
        kAloneHangBound);
    forgets.join();
    const std::string after = run.finish();

    EXPECT_EQ(tally.wrong.load(), 0);
    EXPECT_EQ(tally.broken.load(), 0) << "broken promises";
    EXPECT_EQ(tally.hung.load(), 0) << "calls not ended within "
                                    << std::chrono::duration_cast<std::chrono::milliseconds>(kAloneHangBound).count()
                                    << " ms";
    EXPECT_EQ(tally.timedOut.load(), 0);
    EXPECT_EQ(tally.other.load(), 0);
    EXPECT_EQ(after, "after");
    std::cout << "[          ] " << tally.calls.load() << " calls" << std::endl;
}

}  // namespace
}  // namespace Testing
}  // namespace RPC
}  // namespace Quorvane
