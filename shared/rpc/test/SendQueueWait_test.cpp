// The wait for a socket's send queue, alone: the delays between two looks, and the look itself on
// a loopback connection whose reader stops reading and then reads everything. The close of a
// connection (Closing_test) and the reset of a tunnel's local connection use both.
#include "Quorvane/RPC/MessageProtocol/SendQueueWait.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using Quorvane::RPC::MessageProtocol::SendQueueEmpty;
using Quorvane::RPC::MessageProtocol::SendQueueWait;

TEST(SendQueueWait, DelaysDoubleFromTheFirstToAtMost50Milliseconds) {
    struct Case {
        int first;
        std::vector<long> delays;
    };
    const Case cases[] = {
        {1, {1, 2, 4, 8, 16, 32, 50, 50}},
        {2, {2, 4, 8, 16, 32, 50, 50}},
        {50, {50, 50}},
    };
    for (const Case& c : cases) {
        SendQueueWait wait{std::chrono::milliseconds(c.first)};
        std::vector<long> delays;
        for (std::size_t i = 0; i < c.delays.size(); ++i) delays.push_back(static_cast<long>(wait.nextDelay().count()));
        EXPECT_EQ(delays, c.delays) << "first " << c.first;
    }
}

// A connected pair of TCP sockets on 127.0.0.1; the reader takes little into its buffer.
struct LoopbackPair {
    LoopbackPair() {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        const int small = 4096;
        ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);  // inherited by the reader
        EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
        EXPECT_EQ(::listen(listener, 1), 0);
        EXPECT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &length), 0);
        writer = ::socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(::connect(writer, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
        reader = ::accept(listener, nullptr, nullptr);
        ::close(listener);
    }
    ~LoopbackPair() {
        ::close(writer);
        ::close(reader);
    }
    int writer = -1;
    int reader = -1;
};

// Until `empty` or 10 seconds: acknowledgements take a moment.
bool QueueBecomes(int fd, bool empty) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (SendQueueEmpty(fd) != empty) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(SendQueueWait, TheQueueIsEmptyOnlyOnceThePeerHasEveryByte) {
    LoopbackPair pair;
    EXPECT_TRUE(SendQueueEmpty(pair.writer));

    // Bytes that the peer holds unread are delivered, and bytes that wait unread on the
    // writer's own socket are none of its queue (a close also waits for those: SocketDrained).
    ASSERT_EQ(::send(pair.writer, "held", 4, MSG_NOSIGNAL), 4);
    ASSERT_EQ(::send(pair.reader, "back", 4, MSG_NOSIGNAL), 4);
    EXPECT_TRUE(QueueBecomes(pair.writer, true));

    // The reader reads nothing: what its buffer cannot take stays in the writer's queue.
    const std::string chunk(65536, 'x');
    std::size_t written = 4;
    for (;;) {
        const ssize_t n = ::send(pair.writer, chunk.data(), chunk.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    ASSERT_GT(written, 4u);
    EXPECT_FALSE(SendQueueEmpty(pair.writer));

    std::string buffer(65536, '\0');
    for (std::size_t read = 0; read < written;) {
        const ssize_t n = ::recv(pair.reader, &buffer[0], buffer.size(), 0);
        ASSERT_GT(n, 0);
        read += static_cast<std::size_t>(n);
    }
    EXPECT_TRUE(QueueBecomes(pair.writer, true));

    // The system cannot tell for a descriptor that is no socket (or none): nothing to wait for.
    EXPECT_TRUE(SendQueueEmpty(-1));
}

}  // namespace
