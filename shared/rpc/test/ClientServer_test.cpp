// The library's client against the library's server on loopback: both ends of the protocol
// together, including the threaded paths (many callers on one connection, a server that stops
// while calls are in flight).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/ClientObject.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "Quorvane/RPC/MessageProtocol/MessageClient.h"
#include "Quorvane/RPC/RemoteId.h"
#include "Quorvane/RPC/Server.h"
#include "ServerHarness.h"

namespace Quorvane {
namespace Communication {
namespace Loop {
struct Echo : RPC::CommandType<std::string, std::string> {};
struct Scale : RPC::CommandType<long long, RPC::RemoteId, long long> {};
struct Fail : RPC::CommandType<void, std::string> {};
struct Later : RPC::CommandType<std::string, int> {};
struct Note : RPC::CommandType<void, int> {};
struct AddedLate : RPC::CommandType<int> {};
}  // namespace Loop
}  // namespace Communication
}  // namespace Quorvane

namespace {

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
namespace Loop = Quorvane::Communication::Loop;
using Quorvane::Communication::Batch;
using Quorvane::Communication::Bound;

// The exception a callable raises (null when it returns).
template <class F> std::exception_ptr Raised(F&& f) {
    try {
        f();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// what() of the exception when it is an E, else "<other>".
template <class E> std::string WhatIf(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const E& error) {
        return error.what();
    } catch (...) {
        // Any other exception: the text below says so.
    }
    return "<other>";
}

template <class F> bool Ready(const F& future) { return future.wait_for(WaitLimit) == std::future_status::ready; }

// Raises a logic_error naming the RPC error it replaces; lets other errors pass.
void MapToLogicError() {
    try {
        throw;
    } catch (const Exception& e) {
        throw std::logic_error(std::string("mapped ") + e.what());
    }
}

// A server with the test's commands, listening on 127.0.0.1, and one client connected to it.
class ClientServer : public ::testing::Test {
protected:
    ClientServer() {
        server_.add<Loop::Echo>([](const std::string& text) { return text; });
        server_.add<Loop::Scale>([](RemoteId id, long long factor) { return id.asInt64() * factor; });
        server_.add<Batch<Bound<Loop::Scale>>>([](const std::vector<RemoteId>& ids, const std::vector<long long>& f) {
            std::vector<long long> results;
            for (std::size_t i = 0; i < ids.size(); ++i) results.push_back(ids[i].asInt64() * f.at(i));
            return results;
        });
        server_.add<Loop::Fail>([](const std::string& kind) {
            if (kind == "remote") throw Exception({"DomainError", "ConfigError"}, "bad limit");
            throw std::runtime_error("plain failure");
        });
        server_.add<Loop::Note>([this](int n) {
            const std::lock_guard<std::mutex> lock(notesMutex_);
            notes_.push_back(n);
        });
        // Answered only when the test releases it (see releaseLater).
        server_.registerCommandImpl("Loop.Later",
                                    [this](ClientSession&, RecursiveAttribute args, const CommandCompletion& done) {
                                        std::tuple<int> t;
                                        Unpack(args, t);
                                        held_.emplace_back(std::get<0>(t), done);
                                        ++heldCount_;
                                    });
        running_ = std::make_unique<RunningServer>(server_);
    }

    void SetUp() override {
        ASSERT_TRUE(running_->listening());
        client_ = connect();
    }

    std::unique_ptr<Client> connect() const { return std::make_unique<Client>("127.0.0.1", running_->port(), 5); }

    // Answers every held Later request, last first, with "later <n>".
    void releaseLater() {
        server_.post_task([this] {
            for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
                it->second(Pack(std::string("later ") + std::to_string(it->first)));
            }
            held_.clear();
        });
    }

    std::vector<int> notes() {
        const std::lock_guard<std::mutex> lock(notesMutex_);
        return notes_;
    }

    // Declared first, destroyed last: the server's handlers use them until the server stops.
    std::vector<std::pair<int, CommandCompletion>> held_;  // server thread only
    std::atomic<int> heldCount_{0};
    std::mutex notesMutex_;
    std::vector<int> notes_;

    Server server_;
    std::unique_ptr<RunningServer> running_;
    std::unique_ptr<Client> client_;  // closed first
};

TEST_F(ClientServer, CommandListTypedCallsAndFutures) {
    EXPECT_TRUE(client_->hasCommand<Loop::Echo>());
    EXPECT_TRUE(client_->hasCommand<Batch<Loop::Scale>>());
    EXPECT_TRUE(client_->hasCommandImpl("RPC.Server.GetCommands"));
    EXPECT_FALSE(client_->hasCommandImpl("Loop.echo"));

    EXPECT_EQ(client_->do_send<Loop::Echo>({"hello"}), "hello");
    EXPECT_EQ(client_->do_send<Loop::Scale>({RemoteId(7), 6}), 42);
    client_->do_send<Loop::Note>({5});  // void result
    EXPECT_EQ(notes(), std::vector<int>{5});

    const AbstractClientObject object(client_.get(), RemoteId(3));
    EXPECT_EQ(object.send<Loop::Scale>(5LL), 15);
    Future<long long> scaled = object.send_async<Loop::Scale>(-2LL);
    Future<std::string> echoed = client_->do_send_async<Loop::Echo>({std::string("a\0b", 3)});
    ASSERT_TRUE(scaled.valid());
    EXPECT_EQ(echoed.get(), std::string("a\0b", 3));
    EXPECT_EQ(scaled.get(), -6);
    EXPECT_FALSE(echoed.valid());  // read once
    EXPECT_THROW(echoed.get(), std::future_error);
}

TEST_F(ClientServer, RemoteErrorsPassTheClientsMapperAndKeepTheirChain) {
    // Unmapped: the server's chain and message arrive as they were raised.
    const std::exception_ptr remote = Raised([&] { client_->do_send<Loop::Fail>({"remote"}); });
    try {
        std::rethrow_exception(remote);
    } catch (const Exception& e) {
        EXPECT_EQ(e.types, (std::vector<std::string>{"DomainError", "ConfigError"}));
        EXPECT_EQ(e.message, "bad limit");
    } catch (...) {
        ADD_FAILURE() << "expected the remote error";
    }
    // A failure that is not an RPC error travels under the server's catch-all type.
    const std::exception_ptr plain = Raised([&] { client_->do_send<Loop::Fail>({"std"}); });
    try {
        std::rethrow_exception(plain);
    } catch (const Exception& e) {
        EXPECT_EQ(e.types, std::vector<std::string>{Server::UnhandledFailureType});
        EXPECT_EQ(e.message, "plain failure");
    } catch (...) {
        ADD_FAILURE() << "expected the remote error";
    }

    // Mapped, also when the error is read through a Future.
    client_->setExceptionMapper(&MapToLogicError);
    EXPECT_EQ(WhatIf<std::logic_error>(Raised([&] { client_->do_send<Loop::Fail>({"remote"}); })),
              "mapped ConfigError");
    Future<void> pending = client_->do_send_async<Loop::Fail>({"std"});
    EXPECT_EQ(WhatIf<std::logic_error>(Raised([&] { pending.get(); })), "mapped TechnicalError");
    // The connection goes on after errors.
    EXPECT_EQ(client_->do_send<Loop::Echo>({"still here"}), "still here");
}

TEST_F(ClientServer, CommandsTheClientDidNotLearnAreRefusedLocally) {
    std::atomic<int> calls{0};
    std::promise<void> added;
    server_.post_task([&] {
        server_.add<Loop::AddedLate>([&calls] { return ++calls; });
        added.set_value();
    });
    ASSERT_EQ(added.get_future().wait_for(WaitLimit), std::future_status::ready);

    // This client learned the list before the command existed: it refuses without asking.
    std::atomic<int> mapped{0};
    client_->setExceptionMapper([&mapped] { ++mapped; });
    try {
        client_->do_send<Loop::AddedLate>({});
        ADD_FAILURE() << "expected UnknownCommand";
    } catch (const UnknownCommand& e) {
        EXPECT_EQ(e.message, "Loop.AddedLate");
    }
    client_->send_no_return<Loop::AddedLate>();  // swallowed, and the default mapper is used
    EXPECT_EQ(mapped.load(), 1);
    EXPECT_EQ(client_->do_send<Loop::Echo>({"sync"}), "sync");  // the server has handled all before
    EXPECT_EQ(calls.load(), 0);

    // A client that connects now learns it.
    EXPECT_EQ(connect()->do_send<Loop::AddedLate>({}), 1);
}

TEST_F(ClientServer, BatchedCommandYieldsOneResultPerEntryInOrder) {
    Batch<Bound<Loop::Scale>> batch;
    for (long long i = 1; i <= 50; ++i) batch.Emplace(RemoteId(i), i % 3 == 0 ? -i : i);
    Future<std::vector<long long>> results = client_->send_bound_async(batch);
    std::vector<long long> expected;
    for (long long i = 1; i <= 50; ++i) expected.push_back(i % 3 == 0 ? -i * i : i * i);
    EXPECT_EQ(results.get(), expected);

    const Batch<Bound<Loop::Scale>> empty;
    EXPECT_TRUE(client_->send_bound_async(empty).get().empty());

    // A reply that the caller would read itself goes to the I/O thread when the Future is
    // dropped or waited for; batches in flight together are read in any order.
    { Future<std::vector<long long>> dropped = client_->send_bound_async(batch); }
    Future<std::vector<long long>> waited = client_->send_bound_async(batch);
    ASSERT_EQ(waited.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(waited.get(), expected);
    Future<std::vector<long long>> first = client_->send_bound_async(batch);
    Future<std::vector<long long>> second = client_->send_bound_async(batch);
    ASSERT_EQ(second.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(second.get(), expected);
    EXPECT_EQ(first.get(), expected);
    EXPECT_EQ(client_->call(Request<Loop::Echo>("after")
                                .until(std::chrono::steady_clock::now() + std::chrono::seconds(10))
                                .whenLate(WhenLate::dropped())),
              "after");
}

TEST_F(ClientServer, PipelinedRequestsAreAnsweredOutOfOrder) {
    constexpr int kHeld = 100;
    std::vector<Future<std::string>> later;
    for (int i = 0; i < kHeld; ++i) later.push_back(client_->do_send_async<Loop::Later>({i}));
    // Requests behind the held ones are answered first.
    std::vector<Future<std::string>> quick;
    for (int i = 0; i < 20; ++i) quick.push_back(client_->do_send_async<Loop::Echo>({std::to_string(i)}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(quick[i].get(), std::to_string(i));
    ASSERT_TRUE(Eventually([&] { return heldCount_.load() == kHeld; }));
    EXPECT_EQ(later.front().wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);

    releaseLater();  // last first
    for (int i = 0; i < kHeld; ++i) {
        ASSERT_TRUE(Ready(later[i]));
        EXPECT_EQ(later[i].get(), "later " + std::to_string(i));
    }
}

// Passes one connection through, frame by frame, and notes each frame's flags and size as sent.
class FrameRelay {
public:
    struct Seen {
        unsigned flags;
        std::size_t bodySize;
    };

    explicit FrameRelay(unsigned short target) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        accepter_ = std::thread([this, target] {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(WaitLimit.count())) <= 0) return;
            inner_ = ::accept(listener_, nullptr, nullptr);
            outer_ = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in server = Loopback(target);
            if (::connect(outer_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) return;
            toServer_ = std::thread([this] { pump(inner_, outer_, requests_); });
            toClient_ = std::thread([this] { pump(outer_, inner_, replies_); });
        });
    }
    ~FrameRelay() {
        accepter_.join();
        for (int fd : {inner_, outer_}) {
            if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
        }
        if (toServer_.joinable()) toServer_.join();
        if (toClient_.joinable()) toClient_.join();
        for (int fd : {listener_, inner_, outer_}) {
            if (fd >= 0) ::close(fd);
        }
    }

    unsigned short port() const { return port_; }
    std::vector<Seen> requests() const { return copy(requests_); }
    std::vector<Seen> replies() const { return copy(replies_); }

private:
    static sockaddr_in Loopback(unsigned short port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    static bool ReadExactly(int fd, char* out, std::size_t count) {
        // Framing a large body takes a while in instrumented builds on a loaded machine; the
        // destructor's shutdown ends a wait at once.
        constexpr std::chrono::milliseconds idleLimit = std::chrono::seconds(60);
        while (count > 0) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(idleLimit.count())) <= 0) return false;
            const ssize_t n = ::recv(fd, out, count, 0);
            if (n <= 0) return false;
            out += n;
            count -= static_cast<std::size_t>(n);
        }
        return true;
    }
    void pump(int from, int to, std::vector<Seen>& seen) {
        std::string frame(MessageProtocol::HeaderLength, '\0');
        while (ReadExactly(from, &frame[0], MessageProtocol::HeaderLength)) {
            unsigned total = 0;
            for (int i = 8; i < 12; ++i) total = (total << 8) | static_cast<unsigned char>(frame[i]);
            if (total < MessageProtocol::HeaderLength) break;
            frame.resize(total);
            if (!ReadExactly(from, &frame[MessageProtocol::HeaderLength], total - MessageProtocol::HeaderLength)) {
                break;
            }
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                seen.push_back(Seen{static_cast<unsigned char>(frame[1]), total - MessageProtocol::HeaderLength});
            }
            for (std::size_t done = 0; done < frame.size();) {
                const ssize_t n = ::send(to, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
                if (n <= 0) return;
                done += static_cast<std::size_t>(n);
            }
            frame.resize(MessageProtocol::HeaderLength);
        }
        ::shutdown(to, SHUT_WR);
    }
    std::vector<Seen> copy(const std::vector<Seen>& seen) const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return seen;
    }

    int listener_ = -1, inner_ = -1, outer_ = -1;
    unsigned short port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Seen> requests_, replies_;
    std::thread accepter_, toServer_, toClient_;
};

TEST_F(ClientServer, BodiesOfTenThousandBytesAndMoreTravelCompressedBothWays) {
    FrameRelay relay(running_->port());
    Client client("127.0.0.1", relay.port(), 5);

    // The request and reply bodies of an echo of `text`.
    const auto requestBody = [](const std::string& text) {
        return Serialize(TypeErasedCommand{"Loop.Echo", Pack(std::make_tuple(text))}.pack());
    };
    const auto replyBody = [](const std::string& text) {
        return Serialize(RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(std::vector<int>{100}),
                                                                              Pack(text)}));
    };
    // The text of `fill` bytes whose body (as `bodyOf` makes it) has exactly `size` bytes.
    const auto textFor = [](auto bodyOf, std::size_t size, char fill) {
        std::size_t length = size - bodyOf(std::string()).size();
        while (bodyOf(std::string(length, fill)).size() > size) --length;
        return std::string(length, fill);
    };
    std::mt19937 random(11);
    const auto noise = [&random](std::size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(random());
        return s;
    };

    struct Case {
        std::string text;
        bool requestCompressed;
        bool replyCompressed;
    };
    const std::size_t t = MessageProtocol::CompressionThreshold;
    const std::vector<Case> cases = {
        {textFor(requestBody, t - 1, 'r'), false, false},  // request 9999 bytes, reply shorter
        {textFor(requestBody, t, 'r'), true, false},       // request 10000, reply shorter
        {textFor(replyBody, t - 1, 'p'), true, false},     // reply 9999, request longer
        {textFor(replyBody, t, 'p'), true, true},          // reply 10000
        {noise(t + 5000), false, false},                   // does not shrink
        {std::string(4 << 20, 'z') + noise(1000), true, true},  // 4 MiB
    };
    // The sizes the cases are built on.
    ASSERT_EQ(requestBody(cases[0].text).size(), t - 1);
    ASSERT_EQ(requestBody(cases[1].text).size(), t);
    ASSERT_EQ(replyBody(cases[2].text).size(), t - 1);
    ASSERT_EQ(replyBody(cases[3].text).size(), t);

    for (const Case& k : cases) EXPECT_EQ(client.do_send<Loop::Echo>({k.text}), k.text) << k.text.size();

    const std::vector<FrameRelay::Seen> requests = relay.requests(), replies = relay.replies();
    ASSERT_EQ(requests.size(), 1 + cases.size());  // the command list query comes first
    ASSERT_EQ(replies.size(), 1 + cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i + 1].flags, cases[i].requestCompressed ? 1u : 0u);
        EXPECT_EQ(replies[i + 1].flags, cases[i].replyCompressed ? 1u : 0u);
        if (cases[i].replyCompressed) {
            EXPECT_LT(replies[i + 1].bodySize, cases[i].text.size() / 4);
        }
    }
}

TEST_F(ClientServer, ARequestTooLargeForTheSocketKeepsItsPlaceAheadOfLaterOnes) {
    // An incompressible body far larger than the socket takes at once: the first request on an
    // idle connection leaves from the caller's thread and the loop writes its rest, before the
    // requests queued behind it.
    std::string large(8 << 20, '\0');
    std::uint32_t x = 2463534242u;
    for (char& c : large) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    Future<std::string> first = client_->do_send_async<Loop::Echo>({large});
    std::vector<Future<std::string>> next;
    for (int i = 0; i < 10; ++i) next.push_back(client_->do_send_async<Loop::Echo>({std::to_string(i)}));
    EXPECT_TRUE(first.get() == large);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(next[i].get(), std::to_string(i));
    EXPECT_EQ(client_->do_send<Loop::Echo>({"idle again"}), "idle again");
}

TEST_F(ClientServer, ReusedBuffersCarryExactlyEachShorterRequestAfterALongerOne) {
    // Requests framed into buffers that earlier, longer requests left, and read by a session
    // into room kept from them: each must carry its own bytes, no more. Sent one at a time
    // (from the caller's thread) and then all at once (through the loop's write queue).
    FrameRelay relay(running_->port());
    Client client("127.0.0.1", relay.port(), 5);
    std::mt19937 random(3);
    const auto noise = [&random](std::size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(random());
        return s;
    };
    const std::vector<std::string> texts = {noise(3 << 20),  noise(1 << 20), std::string(2 << 20, 'c'),
                                            noise(300000),   noise(70000),   "short",
                                            noise(1 << 20)};
    const auto requestBody = [](const std::string& text) {
        return Serialize(TypeErasedCommand{"Loop.Echo", Pack(std::make_tuple(text))}.pack());
    };

    for (const std::string& text : texts) EXPECT_TRUE(client.do_send<Loop::Echo>({text}) == text) << text.size();
    std::vector<Future<std::string>> inFlight;
    for (const std::string& text : texts) inFlight.push_back(client.do_send_async<Loop::Echo>({text}));
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_TRUE(inFlight[i].get() == texts[i]) << i;

    const std::vector<FrameRelay::Seen> requests = relay.requests();
    ASSERT_EQ(requests.size(), 1 + 2 * texts.size());  // the command list query comes first
    for (std::size_t i = 0; i < 2 * texts.size(); ++i) {
        const std::string& text = texts[i % texts.size()];
        if (text[0] == 'c') continue;  // travels compressed
        EXPECT_EQ(requests[i + 1].flags, 0u) << i;
        EXPECT_EQ(requests[i + 1].bodySize, requestBody(text).size()) << i;
    }
}

TEST_F(ClientServer, ConnectionLossFailsPendingAndLaterRequestsAlike) {
    client_->setExceptionMapper(&MapToLogicError);
    std::vector<Future<std::string>> pending;
    for (int i = 0; i < 3; ++i) pending.push_back(client_->do_send_async<Loop::Later>({i}));
    ASSERT_TRUE(Eventually([&] { return heldCount_.load() == 3; }));

    EXPECT_FALSE(running_->stopAndJoin());  // closes every connection

    // Pending at the loss: the client's error, through the mapper.
    for (auto& f : pending) {
        ASSERT_TRUE(Ready(f));
        EXPECT_EQ(WhatIf<std::logic_error>(Raised([&] { f.get(); })), "mapped ConnectionError");
    }
    // Sent after the loss: the same, or unmapped without a mapper.
    EXPECT_EQ(WhatIf<std::logic_error>(Raised([&] { client_->do_send<Loop::Echo>({"x"}); })),
              "mapped ConnectionError");
    client_->setDefaultExceptionMapper();
    try {
        client_->do_send_async<Loop::Echo>({"y"}).get();
        ADD_FAILURE() << "expected the client's ConnectionError";
    } catch (const Client::ConnectionError& e) {
        EXPECT_EQ(e.message, "127.0.0.1:" + std::to_string(running_->port()));
    }
    client_->send_no_return<Loop::Note>(1);  // swallowed
}

TEST_F(ClientServer, OneWayCallsAllArriveBeforeTheClientCloses) {
    constexpr int kNotes = 2000;
    for (int i = 0; i < kNotes; ++i) client_->send_no_return<Loop::Note>(i);
    client_.reset();  // writes out what is queued, then closes
    ASSERT_TRUE(Eventually([&] { return server_.getNumberOfSessions() == 0; }));
    const std::vector<int> received = notes();
    ASSERT_EQ(received.size(), static_cast<std::size_t>(kNotes));
    for (int i = 0; i < kNotes; ++i) ASSERT_EQ(received[i], i);  // in the order sent
}

// ---- threads ---------------------------------------------------------------------------------

// Runs `count` threads of `body(index)` and waits for all of them; a thread that does not end in
// time ends the test program rather than hanging it.
template <class Body> void RunThreads(int count, Body body) {
    std::vector<std::thread> threads;
    std::vector<std::future<void>> ended;
    for (int t = 0; t < count; ++t) {
        auto done = std::make_shared<std::promise<void>>();
        ended.push_back(done->get_future());
        threads.emplace_back([body, t, done] {
            body(t);
            done->set_value();
        });
    }
    for (auto& e : ended) {
        if (e.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            ADD_FAILURE() << "a calling thread did not end";
            std::abort();
        }
    }
    for (auto& thread : threads) thread.join();
}

TEST_F(ClientServer, ManyThreadsShareOneConnection) {
    constexpr int kThreads = 8, kCalls = 150;
    std::atomic<int> wrong{0};
    RunThreads(kThreads, [&](int t) {
        for (int i = 0; i < kCalls; ++i) {
            const std::string text = std::to_string(t) + "/" + std::to_string(i);
            switch (i % 4) {
                case 0:
                    wrong += client_->do_send<Loop::Echo>({text}) != text;
                    break;
                case 1: {
                    Future<std::string> a = client_->do_send_async<Loop::Echo>({text});
                    Future<long long> b = client_->do_send_async<Loop::Scale>({RemoteId(t), i});
                    wrong += a.get() != text;
                    wrong += b.get() != static_cast<long long>(t) * i;
                    break;
                }
                case 2:
                    wrong += WhatIf<Exception>(Raised([&] { client_->do_send<Loop::Fail>({"remote"}); })) !=
                             "ConfigError";
                    break;
                default:
                    client_->send_no_return<Loop::Note>(t * kCalls + i);
            }
        }
    });
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(client_->do_send<Loop::Echo>({"after"}), "after");  // all notes are in before this
    EXPECT_EQ(notes().size(), static_cast<std::size_t>(kThreads * (kCalls / 4)));
}

TEST_F(ClientServer, ServerStopWhileCallsAreInFlight) {
    constexpr int kThreads = 6;
    std::atomic<int> succeeded{0}, client{0}, wrong{0};
    std::vector<Future<std::string>> held;
    for (int i = 0; i < 10; ++i) held.push_back(client_->do_send_async<Loop::Later>({i}));

    std::thread stopper([&] {
        Eventually([&] { return succeeded.load() >= 300; });
        running_->stopAndJoin();
    });
    RunThreads(kThreads, [&](int t) {
        // Calls until the connection is gone; every call ends with its value or a connection error.
        for (int i = 0;; ++i) {
            const std::string text = std::to_string(t) + ":" + std::to_string(i);
            std::exception_ptr error;
            if (i % 2 == 0) {
                error = Raised([&] { wrong += client_->do_send<Loop::Echo>({text}) != text; });
            } else {
                Future<std::string> f = client_->do_send_async<Loop::Echo>({text});
                error = Raised([&] { wrong += f.get() != text; });
            }
            if (!error) {
                ++succeeded;
                continue;
            }
            if (WhatIf<Client::ConnectionError>(error) == "ConnectionError") {
                ++client;
                return;  // the loss has been seen by the client
            } else {
                ++wrong;
                return;
            }
        }
    });
    stopper.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GE(succeeded.load(), 300);
    EXPECT_EQ(client.load(), kThreads);
    for (auto& f : held) {
        ASSERT_TRUE(Ready(f));
        EXPECT_EQ(WhatIf<Client::ConnectionError>(Raised([&] { f.get(); })), "ConnectionError");
    }
}

}  // namespace
