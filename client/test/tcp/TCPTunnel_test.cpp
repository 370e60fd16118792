// The tunnel's listener and relayed connections against an in-memory "TCP.Socket" stand-in:
// bytes both ways, Stop with open connections, and the WARNING line of a connection whose set-up
// fails. The tunnel's thread, the RPC connection's I/O thread and the test's thread meet here, so
// this test also runs under ThreadSanitizer (scripts/test.sh).
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Quorvane/Communication/Commands/TCPSocket.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "support/ObjectTestSupport.h"
#include "support/TCPSocketStandIn.h"
#include "TestPeer.h"
#include "tcp/TCPTunnelServer.h"
#include "tcp/TCPTunnelSession.h"

namespace {

using TunnelTest::TCPSocketStandIn;
using Clock = std::chrono::steady_clock;
// The scripted peer of the tests that set the server's replies one by one.
namespace S = Quorvane::Communication::TCP::Socket;
using Quorvane::Communication::GetTypeName;
using Quorvane::RPC::Identity;
using Quorvane::RPC::Testing::Frame;
using Quorvane::RPC::Testing::PeerConnection;

// A blocking local client with a time-out on every wait.
class LocalClient {
public:
    explicit LocalClient(unsigned short port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        timeval limit{30, 0};  // slow under ThreadSanitizer on a loaded machine
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(port);
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) throw std::runtime_error("connect");
    }
    ~LocalClient() { ::close(fd_); }
    void sendAll(const std::string& bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) throw std::runtime_error("send");
            done += static_cast<std::size_t>(n);
        }
    }
    void shutdownSending() { ::shutdown(fd_, SHUT_WR); }
    // Until the end of the stream, orderly or by a reset (reset() tells which); throws on a
    // time-out.
    std::string readAll() {
        std::string all;
        char buffer[65536];
        reset_ = false;
        for (;;) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n == 0) return all;
            if (n < 0) {
                reset_ = errno == ECONNRESET;
                if (reset_) return all;
                throw std::runtime_error("recv timed out");
            }
            all.append(buffer, static_cast<std::size_t>(n));
        }
    }
    std::string readSome(std::size_t count) {
        std::string got(count, '\0');
        std::size_t done = 0;
        while (done < count) {
            const ssize_t n = ::recv(fd_, &got[done], count - done, 0);
            if (n <= 0) throw std::runtime_error("recv");
            done += static_cast<std::size_t>(n);
        }
        return got;
    }

    bool reset() const { return reset_; }
    // Whether the peer reset the connection after the end of its stream, which reads no longer
    // tell: the connection is closed then, where the orderly end alone leaves it waiting for
    // this side's close.
    bool resetAfterEnd() const {
        tcp_info info{};
        socklen_t size = sizeof info;
        return ::getsockopt(fd_, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_state == TCP_CLOSE;
    }

private:
    int fd_;
    bool reset_ = false;
};

bool WaitFor(const std::function<bool()>& condition) {
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string Payload(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 4096) & 0xff);
    return bytes;
}

struct Tunnel {
    explicit Tunnel(TCPSocketStandIn::Options options = TCPSocketStandIn::Options())
        : standIn(options), client("127.0.0.1", standIn.port()) {
        server = std::make_unique<API::TCPTunnelServer>(
            API::TunnelTarget{&client, Quorvane::RPC::RemoteId(7LL), "127.0.0.1", 7}, 0);
    }
    TCPSocketStandIn standIn;
    Quorvane::RPC::Client client;
    std::unique_ptr<API::TCPTunnelServer> server;
};

TEST(TCPTunnel, RelaysBothWaysAndReleasesOpenConnectionsOnStop) {
    Tunnel t;
    const unsigned short local = t.server->LocalPortGet();
    {
        LocalClient c(local);
        const std::string data = Payload(1 << 20);
        bool sent = false;
        std::thread sender([&] {
            try {
                c.sendAll(data);
                c.shutdownSending();
                sent = true;
            } catch (const std::exception&) {
            }
        });
        std::string echoed;
        try {
            echoed = c.readAll();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        c.shutdownSending();
        sender.join();
        EXPECT_TRUE(sent);
        EXPECT_EQ(echoed, data);
    }
    ASSERT_TRUE(WaitFor([&] { return t.standIn.destroyed() == 1; }));
    EXPECT_EQ(t.standIn.shutdowns(), 1);

    LocalClient a(local);
    LocalClient b(local);
    for (LocalClient* c : {&a, &b}) {
        c->sendAll("ping");
        EXPECT_EQ(c->readSome(4), "ping");
    }
    const auto begun = Clock::now();
    t.server.reset();  // Stop: joins, then releases both connections
    EXPECT_LT(Clock::now() - begun, std::chrono::seconds(5));
    EXPECT_EQ(a.readAll(), "");
    EXPECT_EQ(b.readAll(), "");
    ASSERT_TRUE(WaitFor([&] { return t.standIn.destroyed() == 3; }));
    EXPECT_EQ(t.standIn.created(), 3);
}

TEST(TCPTunnel, RemoteBytesReachALocalProgramThatHasStoppedSending) {
    TCPSocketStandIn::Options options;
    options.peer = TCPSocketStandIn::Peer::Source;
    options.sourceBytes = 200000;
    Tunnel t(options);
    LocalClient c(t.server->LocalPortGet());
    c.shutdownSending();
    const std::string got = c.readAll();
    ASSERT_EQ(got.size(), 200000u);
    for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(static_cast<unsigned char>(got[i]), i % 251) << i;
    ASSERT_TRUE(WaitFor([&] { return t.standIn.destroyed() == 1; }));
    EXPECT_EQ(t.standIn.shutdowns(), 1);
}

// The local program tells the end of the remote stream from a failure of the server's socket:
// an orderly end after the bytes in one case, a reset after them in the other.
TEST(TCPTunnel, AFailedRemoteSocketResetsTheLocalConnectionAfterItsBytes) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "ended");
        TCPSocketStandIn::Options options;
        options.peer = TCPSocketStandIn::Peer::Source;
        options.sourceBytes = 200000;
        options.failAtEnd = fails;
        Tunnel t(options);
        LocalClient c(t.server->LocalPortGet());
        const std::string got = c.readAll();
        EXPECT_EQ(got.size(), 200000u);
        EXPECT_EQ(c.reset(), fails);
        c.shutdownSending();
        ASSERT_TRUE(WaitFor([&] { return t.standIn.destroyed() == 1; }));
    }
}

// A Send that the server refuses breaks the stream: the local program sees a reset, and the
// server's socket goes, instead of later bytes being relayed without the refused ones.
TEST(TCPTunnel, ARefusedSendResetsTheLocalConnection) {
    TCPSocketStandIn::Options options;
    options.refuseSends = true;
    Tunnel t(options);
    LocalClient c(t.server->LocalPortGet());
    c.sendAll("lost");
    EXPECT_EQ(c.readAll(), "");
    EXPECT_TRUE(c.reset());
    ASSERT_TRUE(WaitFor([&] { return t.standIn.destroyed() == 1; }));
}

// Even after the remote stream ended in order: the local program, which goes on sending, learns
// that its bytes were lost by a reset, and the connection ends although it never stopped
// sending.
TEST(TCPTunnel, ARefusedSendAfterTheRemoteStreamEndedResetsTheLocalConnection) {
    TCPSocketStandIn::Options options;
    options.peer = TCPSocketStandIn::Peer::Source;
    options.sourceBytes = 1000;
    options.refuseSends = true;
    Tunnel t(options);
    LocalClient c(t.server->LocalPortGet());
    EXPECT_EQ(c.readAll().size(), 1000u);
    ASSERT_FALSE(c.reset());
    ASSERT_FALSE(c.resetAfterEnd());
    c.sendAll("lost");
    EXPECT_TRUE(WaitFor([&] { return c.resetAfterEnd(); }));
    ASSERT_TRUE(WaitFor([&] { return t.standIn.destroyed() == 1; }));
    EXPECT_EQ(t.standIn.shutdowns(), 1);
}

// Both directions carry every byte in order, compressible bytes and random ones alike, across
// many reads of the local socket and many Receive replies (at most 64 KiB each).
TEST(TCPTunnel, BytesOfEitherKindArriveCompleteAndInOrderBothWays) {
    std::mt19937_64 random(3);
    std::string noise((3 << 20) + 12345, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    for (const std::string& data : {Payload((3 << 20) + 12345), noise}) {
        {
            Tunnel t;  // echo: up, then down again
            LocalClient c(t.server->LocalPortGet());
            std::thread sender([&] {
                try {
                    c.sendAll(data);
                } catch (const std::exception&) {
                }
                c.shutdownSending();
            });
            std::string echoed;
            try {
                echoed = c.readAll();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            sender.join();
            EXPECT_EQ(echoed.size(), data.size());
            EXPECT_TRUE(echoed == data);
        }
        TCPSocketStandIn::Options options;
        options.peer = TCPSocketStandIn::Peer::Source;
        options.sourceData = std::make_shared<const std::string>(data);
        Tunnel t(options);  // down only
        LocalClient c(t.server->LocalPortGet());
        c.shutdownSending();
        const std::string got = c.readAll();
        EXPECT_EQ(got.size(), data.size());
        EXPECT_TRUE(got == data);
        ASSERT_TRUE(WaitFor([&] { return t.standIn.destroyed() == 1; }));
    }
}

// Reading the local socket stops while a full window of Send bytes waits for replies, and goes
// on as soon as they come.
TEST(TCPTunnel, ReadingWaitsWhileTheWindowIsFullAndGoesOnWhenRepliesCome) {
    using API::TCPTunnelSession;
    TCPSocketStandIn::Options options;
    options.peer = TCPSocketStandIn::Peer::Sink;
    options.holdSends = true;
    Tunnel t(options);
    LocalClient c(t.server->LocalPortGet());
    const std::string data = Payload(3 * TCPTunnelSession::MaxBytesInFlight);
    std::thread sender([&] {
        try {
            c.sendAll(data);
        } catch (const std::exception&) {
        }
        c.shutdownSending();
    });
    const bool filled = WaitFor([&] { return t.standIn.received() >= static_cast<long long>(TCPTunnelSession::MaxBytesInFlight); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long long whileHeld = t.standIn.received();
    t.standIn.releaseSends();
    sender.join();
    ASSERT_TRUE(filled);
    EXPECT_LT(whileHeld, static_cast<long long>(TCPTunnelSession::MaxBytesInFlight + TCPTunnelSession::ReadSize));
    EXPECT_TRUE(WaitFor([&] { return t.standIn.received() == static_cast<long long>(data.size()); }))
        << t.standIn.received();
    EXPECT_TRUE(WaitFor([&] { return t.standIn.shutdowns() == 1; }));
}

TEST(TCPTunnel, ReadBuffersLentToRequestsComeBackFromAnyThreadAndAreBounded) {
    using API::Detail::ChunkPool;
    auto pool = std::make_shared<ChunkPool>(1000);
    std::vector<std::unique_ptr<ChunkPool::Chunk>> taken;
    for (std::size_t i = 0; i < ChunkPool::MaxChunks; ++i) {
        taken.push_back(pool->take());
        ASSERT_TRUE(taken.back() && taken.back()->size() == 1000);
    }
    EXPECT_EQ(pool->take(), nullptr);  // every buffer is out: the caller copies instead

    const ChunkPool::Chunk* lentAddress = taken.back().get();
    std::shared_ptr<const void> lent = pool->lend(std::move(taken.back()));
    taken.pop_back();
    EXPECT_EQ(pool->take(), nullptr);
    // The request may outlive the connection's own hold on the pool, and be released elsewhere.
    const std::weak_ptr<ChunkPool> watched = pool;
    std::shared_ptr<ChunkPool> kept = std::move(pool);
    std::thread([&lent] { lent.reset(); }).join();
    std::unique_ptr<ChunkPool::Chunk> back = kept->take();
    EXPECT_EQ(back.get(), lentAddress);
    lent = kept->lend(std::move(back));
    kept.reset();
    EXPECT_FALSE(watched.expired());  // held by the lent buffer
    lent.reset();
    EXPECT_TRUE(watched.expired());
}

TEST(TCPTunnel, ReadBuffersOfAnEndedConnectionServeTheNextOneOfTheSameSize) {
    using API::Detail::ChunkPool;
    const ChunkPool::Chunk* left = nullptr;
    {
        auto ended = std::make_shared<ChunkPool>(4096);
        std::unique_ptr<ChunkPool::Chunk> chunk = ended->take();
        left = chunk.get();
        ended->give(std::move(chunk));
    }
    auto next = std::make_shared<ChunkPool>(4096);
    std::unique_ptr<ChunkPool::Chunk> reused = next->take();
    EXPECT_EQ(reused.get(), left);
    next->give(std::move(reused));
    next.reset();
    // A connection that reads in another size never gets one of them.
    auto other = std::make_shared<ChunkPool>(1000);
    std::unique_ptr<ChunkPool::Chunk> own = other->take();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->size(), 1000u);
}

// The local program learns that the connection failed: a reset, not the orderly end of a
// connection whose remote peer sent nothing.
TEST(TCPTunnel, AFailedSetUpIsLoggedResetsTheLocalConnectionAndRemovesTheSocket) {
    TreeTest::LogCapture log;
    TCPSocketStandIn::Options options;
    options.refuseOpen = true;
    Tunnel t(options);
    LocalClient c(t.server->LocalPortGet());
    EXPECT_EQ(c.readAll(), "");
    EXPECT_TRUE(c.reset());
    ASSERT_TRUE(WaitFor([&] { return t.standIn.destroyed() == 1; }));
    std::vector<std::string> warnings;
    for (const auto& line : log.lines())
        if (line.first == Quorvane::Logging::WARNING) warnings.push_back(line.second);
    ASSERT_EQ(warnings.size(), 1u);
    // The reason is the error's text as the connection's mapper made it (none here: the remote
    // error's type).
    EXPECT_EQ(warnings[0], "TCP Tunnel: failed to create a connection to 127.0.0.1:7. Reason: TechnicalError");
}

// Message ids come round: a connection whose Receive got the id 0 still forgets it when it goes,
// so that closing the RPC connection does not wait for the reply of a server that holds it.
TEST(TCPTunnel, AHeldReceiveIsForgottenWhateverItsId) {
    std::atomic<bool> held{false};
    std::atomic<unsigned int> receiveId{1};
    Quorvane::RPC::Testing::Signal closed;
    Quorvane::RPC::Testing::TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList({GetTypeName(Identity<S::Create>()), GetTypeName(Identity<S::SetRemotePort>()),
                            GetTypeName(Identity<S::SetRemoteAddress>()), GetTypeName(Identity<S::Open>()),
                            GetTypeName(Identity<S::Receive>()), GetTypeName(Identity<S::Destroy>())});
        c.reply(c.read().id, 100, Quorvane::RPC::Pack(Quorvane::RPC::RemoteId(100LL)));
        for (int step = 0; step < 3; ++step) c.reply(c.read().id, 100, Quorvane::RPC::Pack(std::tuple<>()));
        receiveId = c.read().id;  // never answered, and the connection stays open
        held = true;
        Frame destroy;
        while (c.tryRead(destroy)) c.reply(destroy.id, 100, Quorvane::RPC::Pack(std::tuple<>()));
        EXPECT_TRUE(closed.wait());
    });
    Quorvane::RPC::Client client("127.0.0.1", peer.port());
    auto server = std::make_unique<API::TCPTunnelServer>(
        API::TunnelTarget{&client, Quorvane::RPC::RemoteId(7LL), "127.0.0.1", 7}, 0);
    // Create, SetRemotePort, SetRemoteAddress and Open take the last four ids; the Receive gets 0.
    Quorvane::RPC::MessageProtocol::SetNextMessageId(0xFFFFFFFCu);
    LocalClient local(server->LocalPortGet());
    ASSERT_TRUE(WaitFor([&] { return held.load(); }));
    EXPECT_EQ(receiveId.load(), 0u);
    server.reset();
    const auto begun = Clock::now();
    client.close();
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begun).count(), 2000);
    closed.notify();
}

// A connection that goes before its socket's Create is answered leaves the reply: the socket it
// names is destroyed, once, when the answer comes after the tunnel and its loop have gone.
TEST(TCPTunnel, ASocketCreatedAfterTheTunnelStoppedIsDestroyedOnce) {
    std::atomic<bool> asked{false};
    std::atomic<int> destroys{0};
    std::string destroyed;
    Quorvane::RPC::Testing::Signal stopped;
    Quorvane::RPC::Testing::TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList({GetTypeName(Identity<S::Create>()), GetTypeName(Identity<S::Destroy>())});
        const Frame create = c.read();
        asked = true;
        EXPECT_TRUE(stopped.wait());
        c.reply(create.id, 100, Quorvane::RPC::Pack(Quorvane::RPC::RemoteId(100LL)));
        Frame next;
        while (c.tryRead(next)) {
            destroyed = Quorvane::RPC::Testing::Describe(PeerConnection::Tree(next));
            ++destroys;
            c.reply(next.id, 100, Quorvane::RPC::Pack(std::tuple<>()));
        }
    });
    Quorvane::RPC::Client client("127.0.0.1", peer.port());
    auto server = std::make_unique<API::TCPTunnelServer>(
        API::TunnelTarget{&client, Quorvane::RPC::RemoteId(7LL), "127.0.0.1", 7}, 0);
    {
        LocalClient local(server->LocalPortGet());
        ASSERT_TRUE(WaitFor([&] { return asked.load(); }));
        server.reset();
    }
    stopped.notify();
    ASSERT_TRUE(WaitFor([&] { return destroys.load() == 1; }));
    EXPECT_EQ(destroyed, "LIST[STRING[TCP.Socket.Destroy],LIST[INT64[100]]]");
    client.close();  // the peer reads to the end of the stream: nothing else came
    EXPECT_EQ(destroys.load(), 1);
}

TEST(TCPTunnel, AHeldLocalPortFailsWithTheStep) {
    Tunnel t;
    try {
        API::TCPTunnelServer second(API::TunnelTarget{&t.client, Quorvane::RPC::RemoteId(7LL), "127.0.0.1", 7},
                                    t.server->LocalPortGet());
        FAIL() << "bound a held port";
    } catch (const boost::system::system_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("bind: ", 0), 0u) << e.what();
    }
}

}  // namespace
