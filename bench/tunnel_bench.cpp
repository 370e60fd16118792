// Throughput of a TCP tunnel on loopback, each direction beside its floor from the same run: the
// same bytes moved by plain RPC calls of the "TCP.Socket" area, without the tunnel.
//   up:   a local program sends N MiB through the tunnel to a server-side sink; the floor sends
//         the same bytes in 1 MiB "TCP.Socket.Send" calls whose replies are not waited for (at
//         most as many bytes unanswered as the tunnel allows), until the sink has them all;
//   down: a local program reads N MiB that a server-side source gives; the floor fetches the
//         same replies by sequential "TCP.Socket.Receive" calls.
// Both run on compressible bytes (letters from an alphabet of 16, about half their size
// compressed) and on random bytes, made before anything is timed, and passed once through a
// local socket before the first run (the kernel's first reads of fresh memory cost several times
// its later ones on some virtual machines, and only the tunnel's local program has the kernel
// read the source). Each of the four measurements is run once on the first 16 MiB before any is
// timed, so that none of them pays alone for what the process sets up on first use. The traffic
// server is a small in-memory stand-in of its "TCP.Socket" area on the RPC server half in the
// same process.
// Each direction runs floor and tunnel in alternation, at least 3 pairs and up to 9 while the
// pairs so far took under 10 seconds, and takes the median of each (a lone run's figure moved by
// half between runs of the program, with whatever else the machine did at that moment; where zlib
// is slow, one pair of compressible runs alone takes the 10 seconds).
// Figures: tunnel MiB/s over floor MiB/s (target at least 0.8), also as RESULT lines; each
// direction's figure without a suffix is the lower of its two kinds of bytes.
//
// usage: tunnel_bench [MiB (default 256)] [compressible|random (default: both)]
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Quorvane/Communication/Commands/TCPSocket.h"
#include "Quorvane/RPC/Client.h"
#include "support/TCPSocketStandIn.h"
#include "tcp/TCPTunnelServer.h"
#include "tcp/TCPTunnelSession.h"

namespace {

using Clock = std::chrono::steady_clock;
using TunnelTest::TCPSocketStandIn;
namespace Socket = Quorvane::Communication::TCP::Socket;
using Bytes = std::shared_ptr<const std::string>;

constexpr std::size_t MiB = std::size_t(1) << 20;

Bytes Compressible(std::size_t size) {
    std::mt19937_64 random(5);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; i += 16) {
        std::uint64_t r = random();
        for (std::size_t j = i; j < std::min(size, i + 16); ++j, r >>= 4) bytes[j] = static_cast<char>('a' + (r & 15));
    }
    return std::make_shared<const std::string>(std::move(bytes));
}

Bytes Random(std::size_t size) {
    std::mt19937_64 random(9);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; i += 8) {
        const std::uint64_t r = random();
        std::memcpy(&bytes[i], &r, std::min<std::size_t>(8, size - i));
    }
    return std::make_shared<const std::string>(std::move(bytes));
}

// Has the kernel read every byte of `data` once, through a socket pair whose other end discards.
void ThroughKernel(const std::string& data) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("socketpair");
    std::thread drain([fd = ends[1]] {
        std::vector<char> buffer(MiB);
        while (::recv(fd, buffer.data(), buffer.size(), 0) > 0) {
        }
    });
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t n = ::send(ends[0], data.data() + done, std::min(MiB, data.size() - done), MSG_NOSIGNAL);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::shutdown(ends[0], SHUT_WR);
    drain.join();
    ::close(ends[0]);
    ::close(ends[1]);
}

int Connect(unsigned short port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) throw std::runtime_error("connect");
    return fd;
}

void SendAll(int fd, const std::string& data) {
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t n = ::send(fd, data.data() + done, std::min(MiB, data.size() - done), MSG_NOSIGNAL);
        if (n <= 0) throw std::runtime_error("send");
        done += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
}

std::size_t ReadAll(int fd) {
    std::vector<char> buffer(MiB);
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0) return total;
        total += static_cast<std::size_t>(n);
    }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The seconds of one direction's floor and tunnel runs, taken in alternation on the same bytes.
struct Runs {
    std::vector<double> floor, tunnel;
};

// At least MinPairs and up to MaxPairs pairs (floor, then tunnel), while the pairs so far have
// taken less than PairBudget: a single run of either is at the mercy of whatever else the machine
// does at that moment, so each figure is the median of several, and each tunnel run has a floor
// run beside it.
constexpr std::size_t MinPairs = 3;
constexpr std::size_t MaxPairs = 9;
constexpr double PairBudget = 10;

Runs Alternate(double (*floor)(const Bytes&), double (*tunnel)(const Bytes&), const Bytes& data) {
    Runs runs;
    double spent = 0;
    while (runs.floor.size() < MinPairs || (runs.floor.size() < MaxPairs && spent < PairBudget)) {
        runs.floor.push_back(floor(data));
        runs.tunnel.push_back(tunnel(data));
        spent += runs.floor.back() + runs.tunnel.back();
    }
    return runs;
}

TCPSocketStandIn::Options StandInFor(TCPSocketStandIn::Peer peer, const Bytes& data) {
    TCPSocketStandIn::Options options;
    options.peer = peer;
    options.sourceData = data;
    return options;
}

// A server socket made and opened by plain calls.
Quorvane::RPC::RemoteId OpenSocket(const Quorvane::RPC::Client& client) {
    const Quorvane::RPC::RemoteId id = client.do_send<Socket::Create>({Quorvane::RPC::RemoteId(7LL)});
    client.do_send<Socket::SetRemotePort>({id, 7});
    client.do_send<Socket::SetRemoteAddress>({id, "127.0.0.1"});
    client.do_send<Socket::Open>({id});
    return id;
}

double RpcUp(const Bytes& data) {
    TCPSocketStandIn standIn(StandInFor(TCPSocketStandIn::Peer::Sink, nullptr));
    Quorvane::RPC::Client client("127.0.0.1", standIn.port());
    const Quorvane::RPC::RemoteId id = OpenSocket(client);
    const std::size_t window = API::TCPTunnelSession::MaxBytesInFlight / MiB;
    std::deque<Quorvane::RPC::Future<void>> unanswered;
    const auto begun = Clock::now();
    for (std::size_t at = 0; at < data->size(); at += MiB) {
        if (unanswered.size() >= window) {
            unanswered.front().get();
            unanswered.pop_front();
        }
        unanswered.push_back(client.do_send_async<Socket::Send>({id, data->substr(at, MiB)}));
    }
    while (!unanswered.empty()) {
        unanswered.front().get();
        unanswered.pop_front();
    }
    const double seconds = Seconds(Clock::now() - begun);
    if (static_cast<std::size_t>(standIn.received()) != data->size()) throw std::runtime_error("rpc up: bytes lost");
    return seconds;
}

double RpcDown(const Bytes& data) {
    TCPSocketStandIn standIn(StandInFor(TCPSocketStandIn::Peer::Source, data));
    Quorvane::RPC::Client client("127.0.0.1", standIn.port());
    const Quorvane::RPC::RemoteId id = OpenSocket(client);
    std::size_t got = 0;
    const auto begun = Clock::now();
    for (;;) {
        const std::string piece = client.do_send<Socket::Receive>({id});
        if (piece.empty()) break;
        got += piece.size();
    }
    const double seconds = Seconds(Clock::now() - begun);
    if (got != data->size()) throw std::runtime_error("rpc down: bytes lost");
    return seconds;
}

double TunnelUp(const Bytes& data) {
    TCPSocketStandIn standIn(StandInFor(TCPSocketStandIn::Peer::Sink, nullptr));
    Quorvane::RPC::Client client("127.0.0.1", standIn.port());
    API::TCPTunnelServer tunnel(API::TunnelTarget{&client, Quorvane::RPC::RemoteId(7LL), "127.0.0.1", 7}, 0);
    const int fd = Connect(tunnel.LocalPortGet());
    const auto begun = Clock::now();
    SendAll(fd, *data);
    ReadAll(fd);  // the end comes once the server has every byte and ended the socket
    const double seconds = Seconds(Clock::now() - begun);
    ::close(fd);
    if (static_cast<std::size_t>(standIn.received()) != data->size()) throw std::runtime_error("tunnel up: bytes lost");
    return seconds;
}

double TunnelDown(const Bytes& data) {
    TCPSocketStandIn standIn(StandInFor(TCPSocketStandIn::Peer::Source, data));
    Quorvane::RPC::Client client("127.0.0.1", standIn.port());
    API::TCPTunnelServer tunnel(API::TunnelTarget{&client, Quorvane::RPC::RemoteId(7LL), "127.0.0.1", 7}, 0);
    const int fd = Connect(tunnel.LocalPortGet());
    const auto begun = Clock::now();
    ::shutdown(fd, SHUT_WR);
    const std::size_t got = ReadAll(fd);
    const double seconds = Seconds(Clock::now() - begun);
    ::close(fd);
    if (got != data->size()) throw std::runtime_error("tunnel down: bytes lost");
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 256;
    const std::string only = argc > 2 ? argv[2] : "";
    if (mib == 0 || mib > 4096 || (only != "" && only != "compressible" && only != "random")) {
        std::fprintf(stderr, "usage: tunnel_bench [MiB, 1 to 4096] [compressible|random]\n");
        return 1;
    }
    const std::size_t bytes = mib * MiB;
    const auto rate = [&](double seconds) { return static_cast<double>(mib) / seconds; };
    double upWorst = 1e30, downWorst = 1e30;
    std::vector<std::string> results;
    for (const char* kind : {"compressible", "random"}) {
        if (only != "" && only != kind) continue;
        const Bytes data = std::string(kind) == "random" ? Random(bytes) : Compressible(bytes);
        ThroughKernel(*data);
        const Bytes head = std::make_shared<const std::string>(*data, 0, std::min(bytes, 16 * MiB));
        RpcUp(head), TunnelUp(head), RpcDown(head), TunnelDown(head);
        const Runs upRuns = Alternate(&RpcUp, &TunnelUp, data);
        const Runs downRuns = Alternate(&RpcDown, &TunnelDown, data);
        const double upFloor = Median(upRuns.floor), up = Median(upRuns.tunnel);
        const double downFloor = Median(downRuns.floor), down = Median(downRuns.tunnel);
        for (const auto& [name, runs, floorS, tunnelS] :
             {std::make_tuple("up:  ", &upRuns, upFloor, up), std::make_tuple("down:", &downRuns, downFloor, down)}) {
            std::printf("%-12s %s tunnel %8.1f MiB/s   plain RPC %8.1f MiB/s   ratio %.2f   (medians of %zu runs;", kind,
                        name, rate(tunnelS), rate(floorS), floorS / tunnelS, runs->floor.size());
            for (std::size_t i = 0; i < runs->floor.size(); ++i)
                std::printf(" %.0f/%.0f", rate(runs->tunnel[i]), rate(runs->floor[i]));
            std::printf(")\n");
        }
        upWorst = std::min(upWorst, upFloor / up);
        downWorst = std::min(downWorst, downFloor / down);
        char line[160];
        std::snprintf(line, sizeof line, "RESULT tunnel_up_over_rpc_%s %.3f x", kind, upFloor / up);
        results.push_back(line);
        std::snprintf(line, sizeof line, "RESULT tunnel_down_over_rpc_%s %.3f x", kind, downFloor / down);
        results.push_back(line);
    }
    std::printf("tunnel MiB/s over plain RPC MiB/s, the lower kind: up %.2f, down %.2f  (target: at least 0.8)\n",
                upWorst, downWorst);
    for (const std::string& line : results) std::printf("%s\n", line.c_str());
    std::printf("RESULT tunnel_up_over_rpc %.3f x\n", upWorst);
    std::printf("RESULT tunnel_down_over_rpc %.3f x\n", downWorst);
    return 0;
}
