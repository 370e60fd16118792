// Throughput of a TCP tunnel on loopback: a local program sends N MiB through the tunnel to a
// server-side sink (up), and reads N MiB that a server-side source gives (down). The traffic
// server is a small in-memory stand-in of its "TCP.Socket" area on the RPC server half in the
// same process (Receive replies are deferred until there are bytes). Each figure stands beside a
// floor measured in the same run: the same bytes copied over a plain loopback TCP connection.
//
// usage: tunnel_bench [MiB (default 256)]
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Quorvane/RPC/Client.h"
#include "support/TCPSocketStandIn.h"
#include "tcp/TCPTunnelServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using TunnelTest::TCPSocketStandIn;

int Connect(unsigned short port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) throw std::runtime_error("connect");
    return fd;
}

void SendAll(int fd, std::size_t total) {
    const std::string block(1 << 20, 'x');
    for (std::size_t done = 0; done < total;) {
        const ssize_t n = ::send(fd, block.data(), std::min(block.size(), total - done), MSG_NOSIGNAL);
        if (n <= 0) throw std::runtime_error("send");
        done += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
}

std::size_t ReadAll(int fd) {
    std::vector<char> buffer(1 << 20);
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0) return total;
        total += static_cast<std::size_t>(n);
    }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Plain loopback copy of `bytes`: the floor.
double PlainCopy(std::size_t bytes) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    ::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &length);
    const int out = Connect(ntohs(at.sin_port));
    const int in = ::accept(listener, nullptr, nullptr);
    const auto begun = Clock::now();
    std::thread sender([&] { SendAll(out, bytes); });
    const std::size_t got = ReadAll(in);
    sender.join();
    const double seconds = Seconds(Clock::now() - begun);
    ::close(out);
    ::close(in);
    ::close(listener);
    if (got != bytes) throw std::runtime_error("plain copy lost bytes");
    return seconds;
}

double ThroughTunnel(TCPSocketStandIn::Peer peer, std::size_t bytes) {
    TCPSocketStandIn::Options options;
    options.peer = peer;
    options.sourceBytes = bytes;
    TCPSocketStandIn standIn(options);
    Quorvane::RPC::Client client("127.0.0.1", standIn.port());
    API::TCPTunnelServer tunnel(API::TunnelTarget{&client, Quorvane::RPC::RemoteId(7LL), "127.0.0.1", 7}, 0);
    const int fd = Connect(tunnel.LocalPortGet());
    const auto begun = Clock::now();
    if (peer == TCPSocketStandIn::Peer::Sink) {
        SendAll(fd, bytes);
        ReadAll(fd);  // the end comes once the server has every byte and ended the socket
        if (static_cast<std::size_t>(standIn.received()) != bytes) throw std::runtime_error("up: bytes lost");
    } else {
        ::shutdown(fd, SHUT_WR);
        if (ReadAll(fd) != bytes) throw std::runtime_error("down: bytes lost");
    }
    const double seconds = Seconds(Clock::now() - begun);
    ::close(fd);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 256;
    const std::size_t bytes = mib << 20;
    const double floor = PlainCopy(bytes);
    const double up = ThroughTunnel(TCPSocketStandIn::Peer::Sink, bytes);
    const double down = ThroughTunnel(TCPSocketStandIn::Peer::Source, bytes);
    const auto rate = [&](double seconds) { return static_cast<double>(mib) / seconds; };
    std::printf("plain loopback copy   %8.1f MiB/s (floor)\n", rate(floor));
    std::printf("tunnel up (send)      %8.1f MiB/s   %5.1f x the floor's time\n", rate(up), up / floor);
    std::printf("tunnel down (receive) %8.1f MiB/s   %5.1f x the floor's time\n", rate(down), down / floor);
    return 0;
}
