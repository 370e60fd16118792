// A server that vanishes without closing its connection (a host without power, a pulled cable)
// is noticed by the connection's keep-alive: the probes go unanswered, the socket fails with
// ETIMEDOUT, and every waiting and later call fails as for a lost connection. A peer that drops
// every packet it receives stands in for the vanished host.
#include <dirent.h>
#include <linux/filter.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ClientTestSupport.h"

namespace Quorvane {
namespace RPC {
namespace Testing {
namespace {

using KeepAlive = MessageProtocol::MessageClient::KeepAlive;

// The descriptors of this process's sockets connected to 127.0.0.1:`port`.
std::vector<int> SocketsTo(unsigned short port) {
    std::vector<int> found;
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (entry->d_name[0] == '.' || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        if (peer.sin_family == AF_INET && ntohs(peer.sin_port) == port) found.push_back(fd);
    }
    ::closedir(dir);
    return found;
}

int Option(int fd, int level, int name) {
    int value = -1;
    socklen_t length = sizeof value;
    ::getsockopt(fd, level, name, &value, &length);
    return value;
}

// From now on the socket drops every packet that reaches it, unanswered: its host is gone.
void Vanish(PeerConnection& c) {
    sock_filter dropAll[] = {BPF_STMT(BPF_RET | BPF_K, 0)};
    const sock_fprog program{1, dropAll};
    if (::setsockopt(c.fd(), SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) != 0)
        throw std::runtime_error("peer: cannot drop packets");
}

// Shortened probes for the tests, put back afterwards.
class QuickKeepAlive {
public:
    QuickKeepAlive() : saved_(MessageProtocol::MessageClient::keepAlive()) {
        MessageProtocol::MessageClient::setKeepAlive(KeepAlive{1, 1, 1});
    }
    ~QuickKeepAlive() { MessageProtocol::MessageClient::setKeepAlive(saved_); }

private:
    KeepAlive saved_;
};

TEST(ClientKeepAlive, EveryConnectionWatchesItsPeer) {
    const KeepAlive settings = MessageProtocol::MessageClient::keepAlive();
    EXPECT_EQ(settings.idle, 30);
    EXPECT_EQ(settings.interval, 10);
    EXPECT_EQ(settings.count, 3);
    Signal checked;
    TestPeer peer([&](PeerConnection& c) {
        c.serveCommandList(kCommands);
        checked.wait();
    });
    auto client = Connect(peer);
    const std::vector<int> sockets = SocketsTo(peer.port());
    ASSERT_FALSE(sockets.empty());
    for (const int fd : sockets) {
        EXPECT_EQ(Option(fd, SOL_SOCKET, SO_KEEPALIVE), 1);
        EXPECT_EQ(Option(fd, IPPROTO_TCP, TCP_KEEPIDLE), 30);
        EXPECT_EQ(Option(fd, IPPROTO_TCP, TCP_KEEPINTVL), 10);
        EXPECT_EQ(Option(fd, IPPROTO_TCP, TCP_KEEPCNT), 3);
        // A request that the peer never acknowledges is given up as late.
        EXPECT_EQ(Option(fd, IPPROTO_TCP, TCP_USER_TIMEOUT), 60000);
    }
    checked.notify();
}

TEST(ClientKeepAlive, AVanishedPeerFailsTheWaitingCallAndEveryLaterOneAsALostConnection) {
    // The caller reads its own reply on an idle connection, or the I/O thread reads it.
    for (const bool callerReads : {true, false}) {
        SCOPED_TRACE(callerReads ? "the caller reads" : "the I/O thread reads");
        QuickKeepAlive quick;
        Signal done;
        TestPeer peer([&](PeerConnection& c) {
            c.serveCommandList(kCommands);
            c.read();
            Vanish(c);
            done.wait();
        });
        auto client = Connect(peer);
        client->setExceptionMapper(&MapToLogicError);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the loop stops reading the idle connection
        const auto start = Clock::now();
        const std::exception_ptr lost = Raised([&] {
            if (callerReads) {
                client->do_send<Probe::Echo>({"x"});
            } else {
                auto pending = client->do_send_async<Probe::Echo>({"x"});
                pending.get();
            }
        });
        const double waited = SecondsSince(start);
        EXPECT_EQ(WhatIf<std::logic_error>(lost), "mapped ConnectionError");
        // One second of silence, one probe, one second without its answer.
        EXPECT_GT(waited, 1.0);
        EXPECT_LT(waited, 10.0);
        EXPECT_EQ(WhatIf<std::logic_error>(Raised([&] { client->do_send<Probe::Echo>({"y"}); })),
                  "mapped ConnectionError");
        done.notify();
    }
}

}  // namespace
}  // namespace Testing
}  // namespace RPC
}  // namespace Quorvane
