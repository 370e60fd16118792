// The client end against a scripted peer on loopback.
#include "Quorvane/RPC/Client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "Quorvane/RPC/ClientObject.h"
#include "ClientTestSupport.h"
#include "GrowthProbes.h"
#include "TestTrees.h"

namespace {

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;

TEST(Client, LearnsTheCommandListAndLooksNamesUpExactly) {
    TestPeer peer([](PeerConnection& c) {
        const Frame query = c.read();
        EXPECT_EQ(query.version, 1);
        EXPECT_EQ(query.flags, 0);
        EXPECT_EQ(query.options, 0u);
        EXPECT_EQ(query.total, 12 + query.body.size());
        EXPECT_EQ(Describe(PeerConnection::Tree(query)), "LIST[STRING[RPC.Server.GetCommands],LIST[]]");
        c.reply(query.id, 100, Str(kCommands));
    });
    auto client = Connect(peer);
    EXPECT_TRUE(client->hasCommandImpl("Probe.Echo"));
    EXPECT_TRUE(client->hasCommand<Probe::Echo>());
    EXPECT_FALSE(client->hasCommandImpl("probe.echo"));
    EXPECT_FALSE(client->hasCommandImpl("Probe.GetCount"));
    EXPECT_TRUE(client->hasCommand<Quorvane::Communication::Batch<Probe::GetCount>>());
}

TEST(Client, TypedCallsPackArgumentsAndDecodeResults) {
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        Frame r = c.read();
        EXPECT_EQ(Describe(PeerConnection::Tree(r)), "LIST[STRING[Probe.SetLimit],LIST[INT64[7],INT32[1514]]]");
        c.reply(r.id, 100, I32({}));
        r = c.read();
        EXPECT_EQ(Describe(PeerConnection::Tree(r)), "LIST[STRING[Probe.GetLimit],LIST[INT64[7]]]");
        c.reply(r.id, 100, I32({1514}));
        r = c.read();
        EXPECT_EQ(Describe(PeerConnection::Tree(r)), "LIST[STRING[Probe.Echo],LIST[STRING[hi]]]");
        c.reply(r.id, 100, Str({"hi!"}));
        r = c.read();  // through the object base: the object's id comes first
        EXPECT_EQ(Describe(PeerConnection::Tree(r)), "LIST[STRING[Probe.GetLimit],LIST[STRING[port-3]]]");
        c.reply(r.id, 100, I32({9}));
    });
    auto client = Connect(peer);

    client->do_send<Probe::SetLimit>({RemoteId(7), 1514});
    EXPECT_EQ(client->do_send<Probe::GetLimit>({RemoteId(7)}), 1514);

    Future<std::string> echo = client->do_send_async<Probe::Echo>({"hi"});
    ASSERT_TRUE(echo.valid());
    ASSERT_TRUE(Ready(echo));
    EXPECT_EQ(echo.get(), "hi!");
    EXPECT_FALSE(echo.valid());  // read once
    EXPECT_THROW(echo.get(), std::future_error);

    const AbstractClientObject object(client.get(), RemoteId("port-3"));
    EXPECT_EQ(object.send<Probe::GetLimit>(), 9);
}

TEST(Client, ErrorRepliesAreMappedOnlyForRemoteErrors) {
    struct Case {
        int code;
        RecursiveAttribute payload;
        bool mapper;
        std::string expected;  // what() of the raised error
    };
    const std::vector<Case> cases = {
        {101, List({Str({"DomainError", "ConfigError"}), Str({"bad limit"})}), false, "ConfigError"},
        {101, List({Str({"DomainError", "ConfigError"}), Str({"bad limit"})}), true, "mapped ConfigError"},
        {55, I32({}), true, "BadResultCode"},  // never mapped
        {102, I32({}), false, "BadResultCode"},
    };
    TestPeer peer([&cases](PeerConnection& c) {
        c.serveCommandList(kCommands);
        for (const Case& k : cases) c.reply(c.read().id, k.code, k.payload);
        const Frame last = c.read();
        c.reply(last.id, -1, I32({}));
    });
    auto client = Connect(peer);
    for (const Case& k : cases) {
        if (k.mapper) client->setExceptionMapper(&MapToLogicError);
        const std::exception_ptr e = Raised([&] { client->do_send<Probe::GetLimit>({RemoteId(1)}); });
        client->setDefaultExceptionMapper();
        ASSERT_TRUE(e) << k.code;
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), k.expected) << k.code;
        }
        if (k.code == 101 && !k.mapper) {
            try {
                std::rethrow_exception(e);
            } catch (const Exception& remote) {
                EXPECT_EQ(remote.message, "bad limit");
                EXPECT_EQ(remote.types, (std::vector<std::string>{"DomainError", "ConfigError"}));
            }
        }
    }
    try {
        client->do_send<Probe::GetLimit>({RemoteId(1)});
        ADD_FAILURE() << "code -1 must raise";
    } catch (const Client::BadResultCode& e) {
        EXPECT_EQ(e.message, "4294967295");
        EXPECT_EQ(e.types, std::vector<std::string>{"BadResultCode"});
    }
}

TEST(Client, MalformedRepliesRaiseDecodeErrorsAndTheConnectionStays) {
    // A reply that cannot be read raises the reader's own error, unmapped; only the reading of a
    // remote error's payload passes the mapper, as remote errors do.
    struct Case {
        std::string body;
        std::string expected;  // "runtime", "bad_cast", "out_of_range"
    };
    const std::vector<Case> cases = {
        {"\xff\xff not a value tree", "runtime"},
        {"", "runtime"},  // a message of total length 12
        {Serialize(I32({100})), "bad_cast"},
        {Serialize(List({I32({100})})), "out_of_range"},
        {Serialize(List({Str({"100"}), I32({1})})), "bad_cast"},
        {Serialize(List({I32({}), I32({1})})), "out_of_range"},
        {Serialize(List({I32({100}), Str({"not an int"})})), "bad_cast"},
        {Serialize(List({I32({100}), I32({})})), "out_of_range"},
        {Serialize(List({I32({101}), I32({1})})), "bad_cast"},  // a malformed remote error
    };
    TestPeer peer([&cases](PeerConnection& c) {
        c.serveCommandList(kCommands);
        for (const Case& k : cases) c.write(c.read().id, k.body);
        const Frame last = c.read();
        c.reply(last.id, 100, I32({5}));
    });
    auto client = Connect(peer);
    std::atomic<int> mapped{0};
    client->setExceptionMapper([&mapped] { ++mapped; });  // returns: the error goes on unchanged
    for (const Case& k : cases) {
        const std::exception_ptr e = Raised([&] { client->do_send<Probe::GetLimit>({RemoteId(1)}); });
        ASSERT_TRUE(e);
        std::string kind = "other";
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_cast&) {
            kind = "bad_cast";
        } catch (const std::out_of_range&) {
            kind = "out_of_range";
        } catch (const std::runtime_error&) {
            kind = "runtime";
        } catch (...) {
            // Any other exception keeps the kind "other".
        }
        EXPECT_EQ(kind, k.expected) << Hex(k.body);
    }
    EXPECT_EQ(mapped.load(), 1);
    EXPECT_EQ(client->do_send<Probe::GetLimit>({RemoteId(1)}), 5);
}

TEST(Client, UnknownCommandsAreRefusedLocally) {
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList({"Probe.Echo"});
        const Frame r = c.read();  // the first request that reaches the peer
        EXPECT_EQ(Describe(PeerConnection::Tree(r)), "LIST[STRING[Probe.Echo],LIST[STRING[x]]]");
        c.reply(r.id, 100, Str({"x"}));
    });
    auto client = Connect(peer);
    std::atomic<int> mapped{0};
    client->setExceptionMapper([&mapped] {
        ++mapped;
        throw;
    });

    std::future<std::string> refused = client->sendImpl("Probe.GetLimit", Pack(std::make_tuple(RemoteId(1))));
    ASSERT_TRUE(Ready(refused));
    try {
        refused.get();
        ADD_FAILURE() << "expected UnknownCommand";
    } catch (const UnknownCommand& e) {
        EXPECT_EQ(e.message, "Probe.GetLimit");
    }
    EXPECT_EQ(mapped.load(), 1);

    // A one-way send of a name the server did not list sends nothing and maps nothing.
    client->send_no_return<Probe::Destroy>(RemoteId(1));
    EXPECT_EQ(mapped.load(), 1);
    EXPECT_EQ(client->do_send<Probe::Echo>({"x"}), "x");
}

TEST(Client, BatchedCommandSendsOneRequestWithOneColumnPerArgument) {
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const Frame r = c.read();
        EXPECT_EQ(Describe(PeerConnection::Tree(r)),
                  "LIST[STRING[Probe.GetCount/Batch],LIST[INT64[7,9],INT64[5,0],INT64[1000,1000]]]");
        c.reply(r.id, 100, List({I64({11}), I64({22})}));
    });
    auto client = Connect(peer);
    Quorvane::Communication::Batch<Quorvane::Communication::Bound<Probe::GetCount>> batch;
    batch.Emplace(RemoteId(7), 5LL, 1000LL);
    batch.Emplace(RemoteId(9), 0LL, 1000LL);
    Future<std::vector<long long>> results = client->send_bound_async(batch);
    ASSERT_TRUE(Ready(results));
    EXPECT_EQ(results.get(), (std::vector<long long>{11, 22}));
}

TEST(Client, UnreadableRepliesOfEveryKindOfCallRaiseTheReadersOwnErrorUnmapped) {
    const std::string unequal = "Deserialization failed for std::map: number of keys != number of values.";
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        c.reply(c.read().id, 100, I32({5}));                       // a number for the echoed text
        c.reply(c.read().id, 100, List({}));                       // as above, with the request's own mapper
        c.reply(c.read().id, 100, List({Str({"x"})}));             // a text for a batch's count
        c.reply(c.read().id, 100, Str({"x"}));                     // a text for the batch's list
        c.reply(c.read().id, 100, List({I32({1, 2}), I64({10})}));  // a map of unequal lists
        c.reply(c.read().id, 100, List({I32({}), I64({10})}));      // likewise, with the request's own mapper
        c.reply(c.read().id, 100, List({I32({1, 1}), I64({10, 20})}));  // a repeated key: the later value
    });
    auto client = Connect(peer);
    const auto mapper = std::make_shared<const ExceptionMapper>(&MapToLogicError);
    client->setExceptionMapper(&MapToLogicError);
    Quorvane::Communication::Batch<Quorvane::Communication::Bound<Probe::GetCount>> batch;
    batch.Emplace(RemoteId(7), 5LL, 1000LL);
    const std::vector<std::function<void()>> calls = {
        [&] { client->do_send_async<Probe::Echo>({"x"}).get(); },
        [&] { client->do_send_async<Probe::Echo>({"x"}, mapper).get(); },
        [&] { client->send_bound_async(batch).get(); },
        [&] { client->send_bound_async(batch).get(); },
        [&] { client->do_send<Probe::GetTable>({RemoteId(1)}); },
        [&] { client->do_send<Probe::GetTable>({RemoteId(1)}, mapper); },
    };
    std::vector<std::string> raised;
    for (const auto& call : calls) {
        try {
            call();
            raised.push_back("<no exception>");
        } catch (const std::bad_cast&) {
            raised.push_back("bad_cast");
        } catch (const std::logic_error& e) {
            raised.push_back(e.what());
        } catch (const std::runtime_error& e) {
            raised.push_back(e.what());
        } catch (...) {
            raised.push_back("<other exception>");
        }
    }
    EXPECT_EQ(raised, (std::vector<std::string>{"bad_cast", "bad_cast", "bad_cast", "bad_cast", unequal, unequal}));
    EXPECT_EQ(client->do_send<Probe::GetTable>({RemoteId(1)}), (std::map<int, long long>{{1, 20}}));
}

TEST(Client, LargeBodiesTravelCompressedBothWays) {
    std::mt19937 random(7);
    std::string noise(20000, '\0');
    for (char& ch : noise) ch = static_cast<char>(random());
    const std::string repeated(20000, 'a');

    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        Frame r = c.read();  // compressible: sent compressed
        EXPECT_EQ(r.flags, 1);
        EXPECT_EQ(r.total, 12 + r.body.size());
        EXPECT_LT(r.body.size(), 1000u);
        EXPECT_EQ(Describe(PeerConnection::Tree(r, 30000)), "LIST[STRING[Probe.Echo],LIST[STRING[<20000 bytes>]]]");
        // The reply comes back compressed as well.
        c.write(r.id, ZlibCompress(PeerConnection::ReplyBody(100, Str({repeated + "!"}))), 1);

        r = c.read();  // does not shrink: sent as it is
        EXPECT_EQ(r.flags, 0);
        EXPECT_GT(r.body.size(), 20000u);
        c.reply(r.id, 100, Str({"noise"}));

        r = c.read();  // small
        EXPECT_EQ(r.flags, 0);
        c.reply(r.id, 100, Str({"small"}));
    });
    auto client = Connect(peer);
    EXPECT_EQ(client->do_send<Probe::Echo>({repeated}), repeated + "!");
    EXPECT_EQ(client->do_send<Probe::Echo>({noise}), "noise");
    EXPECT_EQ(client->do_send<Probe::Echo>({"s"}), "small");
}

TEST(Client, RequestsFramedInTheBuffersOfEarlierOnesKeepTheirOwnBytes) {
    // Large requests leave their buffers to later ones of other sizes and kinds, sent pipelined
    // (written by the loop) and one at a time (written by the caller): each goes out exactly as
    // framed from its own arguments.
    std::mt19937 random(11);
    std::vector<std::string> texts;
    for (std::size_t size : {200000, 70000, 5, 150000, 30000}) {
        std::string text(size, '\0');
        for (char& ch : text) ch = static_cast<char>(random());
        texts.push_back(std::move(text));
    }
    texts.push_back(std::string(100000, 'a'));  // sent compressed
    texts.push_back(texts[0].substr(0, 3));

    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        for (int round = 0; round < 2; ++round) {
            for (const std::string& text : texts) {
                const Frame r = c.read();
                const std::string plain = Serialize(List({Str({"Probe.Echo"}), List({Str({text})})}));
                EXPECT_EQ(r.flags, text.size() == 100000 ? 1 : 0) << text.size();
                EXPECT_EQ(r.flags ? ZlibUncompress(r.body, plain.size()) : r.body, plain) << text.size();
                c.reply(r.id, 100, Str({std::to_string(text.size())}));
            }
        }
    });
    auto client = Connect(peer);
    std::vector<Future<std::string>> futures;
    for (const std::string& text : texts) futures.push_back(client->do_send_async<Probe::Echo>({text}));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_TRUE(Ready(futures[i]));
        EXPECT_EQ(futures[i].get(), std::to_string(texts[i].size()));
    }
    for (const std::string& text : texts) EXPECT_EQ(client->do_send<Probe::Echo>({text}), std::to_string(text.size()));
}

// Until `done` holds, for at most the peer's time-out.
template <class F> bool Eventually(F done) {
    const auto until = Clock::now() + PeerTimeout;
    while (!done()) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TEST(Client, BorrowedBytesGoOutAsTheSameRequestAndAreHeldUntilWritten) {
    // Pipelined requests that borrow their last argument, the first too large for the socket to
    // take at once while the peer holds off reading: it leaves partly from the caller's thread,
    // the loop writes the rest with the others. Each arrives as the copying request would.
    std::mt19937 random(13);
    std::vector<std::string> texts;
    for (std::size_t size : {std::size_t(12) << 20, std::size_t(200000), std::size_t(5), std::size_t(1) << 20}) {
        std::string text(size, '\0');
        for (char& ch : text) ch = static_cast<char>(random());
        texts.push_back(std::move(text));
    }
    texts.insert(texts.begin() + 2, std::string(100000, 'a'));  // sent compressed
    std::promise<void> go;
    std::shared_future<void> going = go.get_future().share();

    TestPeer peer(
        [&](PeerConnection& c) {
            c.serveCommandList(kCommands);
            going.wait_for(PeerTimeout);
            for (const std::string& text : texts) {
                const Frame r = c.read();
                const std::string plain = Serialize(List({Str({"Probe.Echo"}), List({Str({text})})}));
                EXPECT_EQ(r.flags, text.size() == 100000 ? 1 : 0) << text.size();
                EXPECT_TRUE((r.flags ? ZlibUncompress(r.body, plain.size()) : r.body) == plain) << text.size();
                c.reply(r.id, 100, Str({std::to_string(text.size())}));
            }
        },
        65536);
    auto client = Connect(peer);
    std::vector<std::weak_ptr<const std::string>> owners;
    std::vector<Future<std::string>> futures;
    for (const std::string& text : texts) {
        auto owned = std::make_shared<const std::string>(text);
        owners.push_back(owned);
        futures.push_back(client->callAsync(
            Request<Probe::Echo>::borrowing(std::tuple<>(), BorrowedBytes{owned->data(), owned->size(), owned})
                .notify([] {})));
    }
    // Nothing has been read: the bytes still to be written are held; a body that went
    // compressed was let go at once.
    EXPECT_FALSE(owners[0].expired());
    EXPECT_FALSE(owners.back().expired());
    EXPECT_TRUE(owners[2].expired());
    go.set_value();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_TRUE(Ready(futures[i]));
        EXPECT_EQ(futures[i].get(), std::to_string(texts[i].size()));
    }
    for (const auto& owner : owners) EXPECT_TRUE(Eventually([&] { return owner.expired(); }));
}

TEST(Client, BorrowedBytesAreLetGoWhenTheConnectionIsLost) {
    TestPeer peer(
        [](PeerConnection& c) {
            c.serveCommandList(kCommands);
            c.close();  // with the request unread
        },
        65536);
    auto client = Connect(peer);
    std::string noise(std::size_t(8) << 20, '\0');
    std::mt19937 random(5);
    for (char& ch : noise) ch = static_cast<char>(random());
    auto body = std::make_shared<const std::string>(std::move(noise));
    const std::weak_ptr<const std::string> owner = body;
    Future<std::string> pending = client->callAsync(
        Request<Probe::Echo>::borrowing(std::tuple<>(), BorrowedBytes{body->data(), body->size(), std::move(body)})
            .notify([] {}));
    ASSERT_TRUE(Ready(pending));
    EXPECT_THROW(pending.get(), Client::ConnectionError);
    EXPECT_TRUE(Eventually([&] { return owner.expired(); }));
}

TEST(Client, PipelinedRepliesMatchTheirRequestsByIdOnly) {
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        std::vector<Frame> requests;
        for (int i = 0; i < 3; ++i) requests.push_back(c.read());
        c.reply(requests[2].id + 1000, 100, Str({"nobody waits for this"}));
        c.reply(requests[2].id, 100, Str({"two"}));
        c.reply(requests[0].id, 100, Str({"zero"}));
        c.reply(requests[0].id, 100, Str({"duplicate"}));  // dropped
        c.reply(requests[1].id, 100, Str({"one"}));
        const Frame last = c.read();
        c.reply(last.id, 100, Str({"still fine"}));
    });
    auto client = Connect(peer);
    std::vector<Future<std::string>> futures;
    for (const char* text : {"0", "1", "2"}) futures.push_back(client->do_send_async<Probe::Echo>({text}));
    const char* expected[] = {"zero", "one", "two"};
    for (std::size_t i = 0; i < futures.size(); ++i) {
        ASSERT_TRUE(Ready(futures[i]));
        EXPECT_EQ(futures[i].get(), expected[i]);
    }
    EXPECT_EQ(client->do_send<Probe::Echo>({"x"}), "still fine");
}

TEST(Client, AnIdThatComesRoundAgainWhileItsRequestIsAwaitedGoesToNoOtherRequest) {
    // The message ids wrap at 2^32: a request still awaited when its id comes round again (a
    // reply the server holds for days) keeps its own reply, and the new request another id.
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const Frame held = c.read();
        const Frame later = c.read();
        const Frame next = c.read();
        EXPECT_EQ(held.id, 0xFFFFFFFFu);
        EXPECT_EQ(later.id, 0u);  // the counter wrapped
        EXPECT_NE(next.id, held.id);
        EXPECT_NE(next.id, later.id);
        c.reply(next.id, 100, Str({"next"}));
        c.reply(later.id, 100, Str({"later"}));
        c.reply(held.id, 100, Str({"held"}));
    });
    auto client = Connect(peer);
    MessageProtocol::SetNextMessageId(0xFFFFFFFFu);
    Future<std::string> held = client->do_send_async<Probe::Echo>({"held"});
    Future<std::string> later = client->do_send_async<Probe::Echo>({"later"});
    MessageProtocol::SetNextMessageId(0xFFFFFFFFu);  // round again
    Future<std::string> next = client->do_send_async<Probe::Echo>({"next"});
    ASSERT_TRUE(Ready(next));
    EXPECT_EQ(next.get(), "next");
    ASSERT_TRUE(Ready(later));
    EXPECT_EQ(later.get(), "later");
    ASSERT_TRUE(Ready(held));
    EXPECT_EQ(held.get(), "held");
}

TEST(Client, ARequestGivenAnotherIdIsForgottenUnderThatId) {
    // The request whose id came round again goes out under another id; when its wait times out
    // it is that one that is forgotten, not the older request that still waits.
    Signal timedOut;
    TestPeer peer([&timedOut](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const Frame held = c.read();
        const Frame late = c.read();
        EXPECT_NE(late.id, held.id);
        EXPECT_TRUE(timedOut.wait());
        c.reply(late.id, 100, Str({"late"}));
        c.reply(held.id, 100, Str({"held"}));
        const Frame last = c.read();
        c.reply(last.id, 100, Str({"last"}));
    });
    auto client = Connect(peer);
    MessageProtocol::SetNextMessageId(0xFFFFFFFFu);
    Future<std::string> held = client->do_send_async<Probe::Echo>({"held"});
    MessageProtocol::SetNextMessageId(0xFFFFFFFFu);
    EXPECT_THROW(client->call(Request<Probe::Echo>("late")
                                  .until(Clock::now() + std::chrono::milliseconds(100))
                                  .whenLate(WhenLate::dropped())),
                 Client::ConnectionTimeout);
    timedOut.notify();
    ASSERT_TRUE(Ready(held));
    EXPECT_EQ(held.get(), "held");
    EXPECT_EQ(client->do_send<Probe::Echo>({"last"}), "last");
}

// Its first run lasts past the poll slice, so that the next poll runs it again: then it raises.
std::atomic<int> sSlowChecks{0};
void SlowThenInterrupt() {
    if (sSlowChecks++ == 0) {
        std::this_thread::sleep_for(PollSlice + std::chrono::milliseconds(5));
        return;
    }
    throw std::runtime_error("interrupted");
}

TEST(Client, AnInterruptedWaitForARequestThatNeverWentOutForgetsNoOther) {
    // The request refused for its name has no message id; the wait for it, interrupted, must not
    // forget the request that holds the id 0 after the counter wrapped.
    Signal interrupted;
    TestPeer peer([&interrupted](PeerConnection& c) {
        c.serveCommandList({"Probe.Echo"});
        const Frame held = c.read();
        EXPECT_EQ(held.id, 0u);
        EXPECT_TRUE(interrupted.wait());
        c.reply(held.id, 100, Str({"held"}));
    });
    auto client = Connect(peer);
    MessageProtocol::SetNextMessageId(0u);
    Future<std::string> held = client->do_send_async<Probe::Echo>({"held"});
    sSlowChecks = 0;
    const WaitCheck previous = SetWaitCheck(&SlowThenInterrupt);
    EXPECT_THROW(client->call(Request<Probe::GetLimit>(RemoteId(1))
                                  .until(Clock::now() + std::chrono::seconds(5))
                                  .whenLate(WhenLate::dropped())),
                 std::runtime_error);
    SetWaitCheck(previous);
    EXPECT_EQ(sSlowChecks.load(), 2);
    interrupted.notify();
    ASSERT_TRUE(Ready(held));
    EXPECT_EQ(held.get(), "held");
}

TEST(Client, ManyRequestsAwaitedAtOnceDelayNoLaterRequest) {
    // More requests await their replies than the connection has slots to count their ids by:
    // a later request still goes out at once (the server answers none before it has that one).
    constexpr int Awaited = 5000;
    Signal allRead;
    TestPeer peer([&allRead](PeerConnection& c) {
        c.serveCommandList(kCommands);
        std::vector<unsigned int> ids;
        for (int i = 0; i < Awaited; ++i) ids.push_back(c.read().id);
        allRead.notify();
        ids.push_back(c.read().id);
        for (unsigned int id : ids) c.reply(id, 100, Str({"x"}));
    });
    auto client = Connect(peer);
    std::vector<Future<std::string>> awaited;
    for (int i = 0; i < Awaited; ++i) awaited.push_back(client->do_send_async<Probe::Echo>({"x"}));
    ASSERT_TRUE(allRead.wait());  // every one of them is written, so the connection awaits it
    Future<std::string> later = client->do_send_async<Probe::Echo>({"x"});
    ASSERT_TRUE(Ready(later));
    EXPECT_EQ(later.get(), "x");
    for (auto& reply : awaited) EXPECT_EQ(reply.get(), "x");
}

TEST(Client, ConnectionLossFailsPendingAndLaterRequestsAlike) {
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        c.read();
        c.close();
    });
    auto client = Connect(peer);
    client->setExceptionMapper(&MapToLogicError);

    // Pending at the loss: the client's error, through the mapper.
    std::future<std::string> pending = client->sendImpl("Probe.Echo", EchoArgs("x"));
    ASSERT_TRUE(Ready(pending));
    const std::exception_ptr lost = Raised([&] { pending.get(); });
    EXPECT_EQ(WhatIf<std::logic_error>(lost), "mapped ConnectionError");

    // After the loss: the same.
    const std::exception_ptr later = Raised([&] { client->do_send<Probe::Echo>({"y"}); });
    EXPECT_EQ(WhatIf<std::logic_error>(later), "mapped ConnectionError");

    // The persistent path refuses as well, unmapped (the client's error once the loop has
    // ended, the transport's while the loop still runs).
    const std::exception_ptr persistent = Raised(
        [&] { client->sendImplWithPersistentCallback("Probe.Echo", List({}), [](Expected<std::string>) {}); });
    EXPECT_EQ(WhatIf<std::exception>(persistent), "ConnectionError");

    const auto start = Clock::now();
    client.reset();  // nothing to wait for
    EXPECT_LT(SecondsSince(start), 1.0);
}

TEST(Client, HeaderAndBodyFaultsCloseTheConnection) {
    struct Case {
        const char* name;
        std::function<std::string(unsigned int id)> bytes;
    };
    const std::string reply = PeerConnection::ReplyBody(100, Str({"x"}));
    const auto total = [&reply] { return static_cast<unsigned int>(12 + reply.size()); };
    // Made before any wait starts: deflating 100 MiB takes a while on a loaded machine.
    const std::string bomb = ZlibOfZeros(104857601);
    const std::vector<Case> cases = {
        {"version 2", [&](unsigned id) { return Header(2, 0, 0, id, total()) + reply; }},
        {"options 1", [&](unsigned id) { return Header(1, 0, 1, id, total()) + reply; }},
        {"options 0x100", [&](unsigned id) { return Header(1, 0, 0x100, id, total()) + reply; }},
        {"total 11", [](unsigned id) { return Header(1, 0, 0, id, 11); }},
        {"total over the limit", [](unsigned id) { return Header(1, 0, 0, id, 104857601); }},
        {"corrupt zlib body", [](unsigned id) { return Header(1, 1, 0, id, 12 + 5) + "xxxxx"; }},
        {"inflates past the limit",
         [&bomb](unsigned id) { return Header(1, 1, 0, id, static_cast<unsigned int>(12 + bomb.size())) + bomb; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestPeer peer([&k](PeerConnection& c) {
            c.serveCommandList(kCommands);
            c.writeRaw(k.bytes(c.read().id));
            Frame ignored;
            c.tryRead(ignored);  // until the client closes
        });
        auto client = Connect(peer);
        std::future<std::string> pending = client->sendImpl("Probe.Echo", EchoArgs("x"));
        // Expanding 100 MiB before giving up takes seconds in an instrumented build on a busy
        // machine.
        ASSERT_EQ(pending.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        EXPECT_EQ(WhatIf<Client::ConnectionError>(Raised([&] { pending.get(); })), "ConnectionError");
    }
}

// The type and text of a failure, to compare two of them ("none" when there was none).
std::string Described(const std::exception_ptr& failure) {
    if (!failure) return "none";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return std::string(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return "not a standard exception";
    }
}

TEST(Client, ACompressedReplyIsItsFirstStreamAndAnEmptyOneFailsOnlyItsRequest) {
    struct Case {
        const char* name;
        std::function<std::string(unsigned int id)> bytes;
        const char* echoed;  // null: fails as a reply with an empty body does
    };
    const auto compressed = [](unsigned int id, const std::string& body) {
        return Header(1, 1, 0, id, static_cast<unsigned int>(12 + body.size())) + body;
    };
    const std::string first = ZlibCompress(PeerConnection::ReplyBody(100, Str({"first"})));
    const std::string second = ZlibCompress(PeerConnection::ReplyBody(100, Str({"second"})));
    const std::vector<Case> cases = {
        {"compressed flag on an empty body", [](unsigned id) { return Header(1, 1, 0, id, 12); }, nullptr},
        {"bytes after the zlib stream", [&](unsigned id) { return compressed(id, first + "trailing"); }, "first"},
        {"a second stream after the first", [&](unsigned id) { return compressed(id, first + second); }, "first"},
    };
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        c.writeRaw(Header(1, 0, 0, c.read().id, 12));  // an empty body, not compressed
        for (const Case& k : cases) c.writeRaw(k.bytes(c.read().id));
        c.reply(c.read().id, 100, Str({"alive"}));
    });
    auto client = Connect(peer);
    const std::string unreadable = Described(Raised([&] { client->do_send<Probe::Echo>({"x"}); }));
    ASSERT_NE(unreadable, "none");
    for (const Case& k : cases) {
        std::string echoed;
        const std::string failure = Described(Raised([&] { echoed = client->do_send<Probe::Echo>({"x"}); }));
        EXPECT_EQ(failure, k.echoed == nullptr ? unreadable : "none") << k.name;
        EXPECT_EQ(echoed, k.echoed == nullptr ? "" : k.echoed) << k.name;
    }
    // The same connection goes on.
    std::string alive;
    EXPECT_EQ(Described(Raised([&] { alive = client->do_send<Probe::Echo>({"y"}); })), "none");
    EXPECT_EQ(alive, "alive");
}

TEST(Client, ARequestOverTheLimitIsSentWhenItCompressesBelowItAndRefusedAloneWhenNot) {
    using MessageProtocol::MaxBodyLength;
    // Both bodies exceed the limit by the request's envelope.
    const std::string repeated(MaxBodyLength, 'a');
    const std::string noise = Noise(MaxBodyLength);
    // The request's length: the text's and that of an envelope whose length fields take as many
    // bytes as they do for a text of 2 MiB.
    const std::string sample(std::size_t(2) << 20, 'x');
    const std::size_t envelope = Serialize(List({Str({"Probe.Echo"}), EchoArgs(sample)})).size() - sample.size();
    const std::string tooLong = "Message is too long: " + std::to_string(noise.size() + envelope);
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        Frame r = c.read();
        EXPECT_EQ(r.flags, 1);
        EXPECT_EQ(r.total, 12 + r.body.size());
        const std::string plain = ZlibUncompress(r.body, MaxBodyLength + 100);
        EXPECT_GT(plain.size(), MaxBodyLength);
        EXPECT_EQ(Describe(Deserialize(plain)), "LIST[STRING[Probe.Echo],LIST[STRING[<104857588 bytes>]]]");
        c.reply(r.id, 100, Str({"sent"}));
        r = c.read();  // nothing of the refused request came before it
        EXPECT_EQ(Describe(PeerConnection::Tree(r)), "LIST[STRING[Probe.Echo],LIST[STRING[after]]]");
        c.reply(r.id, 100, Str({"alive"}));
    });
    auto client = Connect(peer);
    EXPECT_EQ(client->do_send<Probe::Echo>({repeated}), "sent");
    EXPECT_EQ(WhatIf<std::runtime_error>(Raised([&] { client->do_send<Probe::Echo>({noise}); })), tooLong);
    EXPECT_EQ(client->do_send<Probe::Echo>({"after"}), "alive");
}

TEST(Client, AcceptedHeaderVariants) {
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const std::string body = PeerConnection::ReplyBody(100, Str({"flags"}));
        Frame r = c.read();  // flag bits other than bit 0 are ignored
        c.writeRaw(Header(1, 0x80, 0, r.id, static_cast<unsigned int>(12 + body.size())) + body);
        r = c.read();  // a compressed body that decompresses to no value tree: a decode error only
        c.write(r.id, ZlibCompress(std::string(20000, '\0')), 1);
        r = c.read();
        c.reply(r.id, 100, Str({"alive"}));
    });
    auto client = Connect(peer);
    EXPECT_EQ(client->do_send<Probe::Echo>({"a"}), "flags");
    EXPECT_THROW(client->do_send<Probe::Echo>({"b"}), std::runtime_error);
    EXPECT_EQ(client->do_send<Probe::Echo>({"c"}), "alive");
}

TEST(Client, OneWayRepliesAreDroppedWhateverTheyCarry) {
    // The peer answers three one-way sends last first: a remote error, a malformed remote error
    // and a plain reply; none of them reaches a mapper or the call that follows.
    TestPeer peer([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        std::vector<Frame> notes;
        for (int i = 0; i < 3; ++i) notes.push_back(c.read());
        c.reply(notes[2].id, 101, List({Str({"DomainError", "ConfigError"}), Str({"bad limit"})}));
        c.write(notes[1].id, Serialize(List({I32({101}), I32({1})})));
        c.reply(notes[0].id, 100, List({}));
        const Frame r = c.read();
        EXPECT_EQ(Describe(PeerConnection::Tree(r)), "LIST[STRING[Probe.Echo],LIST[STRING[x]]]");
        c.reply(r.id, 100, Str({"x"}));
    });
    auto client = Connect(peer);
    std::atomic<int> mapped{0};
    client->setExceptionMapper([&mapped] {
        ++mapped;
        throw;
    });
    for (int i = 0; i < 3; ++i) client->send_no_return<Probe::Destroy>(RemoteId(i));
    EXPECT_EQ(client->do_send<Probe::Echo>({"x"}), "x");
    EXPECT_EQ(mapped.load(), 0);
}

TEST(Client, CloseWritesOutQueuedOneWaySends) {
    constexpr int kSends = 300;
    std::atomic<int> received{0};
    {
        TestPeer peer([&received](PeerConnection& c) {
            c.serveCommandList(kCommands);
            Frame r;
            while (c.tryRead(r)) {  // until the client's shutdown ends the stream
                if (Describe(PeerConnection::Tree(r)).rfind("LIST[STRING[Probe.Destroy]", 0) == 0) ++received;
            }
        });
        auto client = Connect(peer);
        for (int i = 0; i < kSends; ++i) client->send_no_return<Probe::Destroy>(RemoteId(i));
    }
    EXPECT_EQ(received.load(), kSends);
}

}  // namespace

// ---- read buffers and failures inside the I/O handlers ------------------------------------------

TEST(Client, ReadBuffersGrowWithTheBytesThatArriveNotWithTheAnnouncedLength) {
    const GrowthProbes::Installed probe(&GrowthProbes::RecordGrowth);
    Signal sent, release;
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        // 100 MiB announced, 32 bytes sent.
        c.writeRaw(Header(1, 0, 0, c.read().id, 104857600) + std::string(32, 'x'));
        sent.notify();
        release.wait();
    });
    auto client = Connect(peer);
    std::future<std::string> pending = client->sendImpl("Probe.Echo", EchoArgs("x"));
    ASSERT_TRUE(sent.wait());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(GrowthProbes::largest.load(), 12u + 128 * 1024);
    EXPECT_EQ(pending.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    release.notify();  // the peer closes: the request fails with the connection
    ASSERT_TRUE(Ready(pending));
    EXPECT_EQ(WhatIf<Client::ConnectionError>(Raised([&] { pending.get(); })), "ConnectionError");
}

TEST(Client, AReplyThatArrivesInPiecesIsReadWithoutRoomFarAheadOfItsBytes) {
    // Room made ahead of the bytes is zero-filled, and made again after a short read: a large
    // reply read in many pieces must not make room for much more than has arrived.
    GrowthProbes::Installed probe(&GrowthProbes::RecordLead);
    const std::string payload = [] {
        std::string bytes(1 << 20, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + (i * 7919) % 26);
        return bytes;
    }();
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const unsigned int id = c.read().id;
        const std::string body = PeerConnection::ReplyBody(100, Str({payload}));
        const std::string frame = Header(1, 0, 0, id, static_cast<unsigned int>(12 + body.size())) + body;
        constexpr std::size_t Piece = 16 * 1024;
        for (std::size_t at = 0; at < frame.size(); at += Piece) {
            const std::size_t n = std::min(Piece, frame.size() - at);
            GrowthProbes::sent += n;  // counted before it can arrive
            c.writeRaw(frame.substr(at, n));
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    auto client = Connect(peer);
    const std::string echoed = client->do_send<Probe::Echo>({"x"});
    probe.remove();
    EXPECT_EQ(echoed, payload);
    EXPECT_LE(GrowthProbes::largestLead.load(), 64u * 1024);
}

TEST(Client, AFailedAllocationFailsThatConnectionsRequestsAndClosesIt) {
    const GrowthProbes::Installed probe(&GrowthProbes::RecordGrowth, 4096);
    Signal closed;
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const Frame first = c.read();
        const Frame second = c.read();
        c.reply(first.id, 100, Str({std::string(8000, 'y')}));  // its buffer cannot be had
        (void)second;
        Frame ignored;
        EXPECT_FALSE(c.tryRead(ignored));  // the client closed the connection
        closed.notify();
    });
    // A bystander connection of the same process goes on working.
    TestPeer other([](PeerConnection& c) {
        c.serveCommandList(kCommands);
        const Frame r = c.read();
        c.reply(r.id, 100, Str({"fine"}));
    });
    auto client = Connect(peer);
    auto bystander = Connect(other);
    client->setExceptionMapper(&MapToLogicError);
    std::future<std::string> first = client->sendImpl("Probe.Echo", EchoArgs("1"));
    std::future<std::string> second = client->sendImpl("Probe.Echo", EchoArgs("2"));
    for (auto* f : {&first, &second}) {
        ASSERT_TRUE(Ready(*f));
        EXPECT_EQ(WhatIf<std::logic_error>(Raised([&] { f->get(); })), "mapped ConnectionError");
    }
    EXPECT_TRUE(closed.wait());
    EXPECT_EQ(bystander->do_send<Probe::Echo>({"x"}), "fine");
}
