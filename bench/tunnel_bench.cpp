// Throughput of a TCP tunnel on loopback, each direction beside two floors from the same run:
//   plain RPC: the same bytes moved by plain RPC calls of the "TCP.Socket" area, without the
//     tunnel;
//   hop and RPC: the plain RPC floor plus the same bytes through one plain loopback connection,
//     the hop that every tunnel adds (a local program writes into the tunnel's listener, or
//     reads from it) and that plain calls do not make: the kernel copies every byte twice more,
//     and both ends wake for it.
//   up:   a local program sends N MiB through the tunnel to a server-side sink. Plain RPC sends
//         the same bytes in 1 MiB "TCP.Socket.Send" calls whose replies are not waited for (at
//         most as many bytes unanswered as the tunnel allows), until the sink has them all; the
//         hop is a local program that sends them through a loopback connection to a reader
//         that reads 1 MiB at a time, as the tunnel does, until the end.
//   down: a local program reads N MiB that a server-side source gives. Plain RPC fetches the
//         same replies by sequential "TCP.Socket.Receive" calls; the hop is a writer that
//         writes them in the pieces that those replies bring (64 KiB) into a loopback
//         connection, and a local program that reads them until the end.
// The hop and the plain calls are timed apart, each as the tunnel is timed, and their seconds
// summed: the floor is the work that a tunnel cannot leave out, done one part after the other.
// The tunnel does both parts at once, so on more cores than its threads keep busy it beats this
// floor (a figure above 1); on two cores, where the two parts compete for processor time, the
// sum is what the work costs. A floor that ran the two parts at once would have to relay the
// bytes from one to the other: that is the tunnel itself.
// Both run on compressible bytes (letters from an alphabet of 16, about half their size
// compressed) and on random bytes, made before anything is timed, and passed once through a
// local socket before the first run (the kernel's first reads of fresh memory cost several times
// its later ones on some virtual machines, and only the tunnel's local program has the kernel
// read the source). Each measurement is run once on the first 16 MiB before any is timed, so
// that none of them pays alone for what the process sets up on first use. The traffic server is
// a small in-memory stand-in of its "TCP.Socket" area on the RPC server half in the same
// process.
// Each direction runs plain RPC, the hop and the tunnel in turns, at least 3 turns and up to 9
// while the turns so far took under 10 seconds, and takes the median of each (a lone run's
// figure moved by half between runs of the program, with whatever else the machine did at that
// moment; where zlib is slow, one turn of compressible runs alone takes the 10 seconds). That is
// one round; the program runs 3 (Rounds.h).
// Figures: tunnel MiB/s over plain RPC MiB/s (target at least 0.8) and over hop and RPC MiB/s
// (target at least 0.9), per direction and kind of bytes; each direction's figure without a
// suffix is the lower of its two kinds.
//
// usage: tunnel_bench [MiB (default 256)] [compressible|random (default: both)] [up|down (default: both)]
//                     [--rounds N (default 3)]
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

#include "Rounds.h"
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

// The seconds of one direction's runs, taken in turns on the same bytes.
struct Runs {
    std::vector<double> rpc, hop, tunnel;
};

// At least MinTurns and up to MaxTurns turns (plain RPC, the hop, the tunnel), while the turns
// so far have taken less than TurnBudget: a single run of any of them is at the mercy of
// whatever else the machine does at that moment, so each figure is the median of several, and
// each tunnel run has its floors' runs beside it.
constexpr std::size_t MinTurns = 3;
constexpr std::size_t MaxTurns = 9;
constexpr double TurnBudget = 10;

using Run = double (*)(const Bytes&);

Runs Alternate(Run rpc, Run hop, Run tunnel, const Bytes& data) {
    Runs runs;
    double spent = 0;
    while (runs.rpc.size() < MinTurns || (runs.rpc.size() < MaxTurns && spent < TurnBudget)) {
        runs.rpc.push_back(rpc(data));
        runs.hop.push_back(hop(data));
        runs.tunnel.push_back(tunnel(data));
        spent += runs.rpc.back() + runs.hop.back() + runs.tunnel.back();
    }
    return runs;
}

// A connected loopback pair: `local` is the connecting end, `far` the accepted one.
struct LoopbackPair {
    int local = -1, far = -1;

    LoopbackPair() {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(listener, 1) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &length) != 0)
            throw std::runtime_error("listen");
        local = Connect(ntohs(at.sin_port));
        far = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        if (far < 0) throw std::runtime_error("accept");
    }
    ~LoopbackPair() {
        ::close(local);
        ::close(far);
    }
    LoopbackPair(const LoopbackPair&) = delete;
    LoopbackPair& operator=(const LoopbackPair&) = delete;
};

// The hop up: the local program sends through the connection, the far end reads 1 MiB at a
// time (the tunnel's read size) and closes once it has every byte; the local program's read of
// that close ends the time, as it ends a tunnel run.
double HopUp(const Bytes& data) {
    LoopbackPair pair;
    std::size_t got = 0;
    const auto begun = Clock::now();
    std::thread reader([&] {
        got = ReadAll(pair.far);
        ::shutdown(pair.far, SHUT_WR);
    });
    SendAll(pair.local, *data);
    ReadAll(pair.local);
    const double seconds = Seconds(Clock::now() - begun);
    reader.join();
    if (got != data->size()) throw std::runtime_error("hop up: bytes lost");
    return seconds;
}

// The hop down: the far end writes the bytes in the pieces that Receive replies bring, then
// ends; the local program reads until the end.
double HopDown(const Bytes& data) {
    LoopbackPair pair;
    constexpr std::size_t Piece = 64 * 1024;
    const auto begun = Clock::now();
    std::thread writer([&] {
        for (std::size_t at = 0; at < data->size(); at += Piece) {
            const std::size_t size = std::min(Piece, data->size() - at);
            for (std::size_t done = 0; done < size;) {
                const ssize_t n = ::send(pair.far, data->data() + at + done, size - done, MSG_NOSIGNAL);
                if (n <= 0) return;
                done += static_cast<std::size_t>(n);
            }
        }
        ::shutdown(pair.far, SHUT_WR);
    });
    const std::size_t got = ReadAll(pair.local);
    const double seconds = Seconds(Clock::now() - begun);
    writer.join();
    if (got != data->size()) throw std::runtime_error("hop down: bytes lost");
    return seconds;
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

// One direction's figures of one round, from its runs.
void Report(Benchmark::Rounds& rounds, const char* kind, const char* direction, const Runs& runs, std::size_t mib,
            double& worstRpc, double& worstFloor) {
    const auto rate = [&](double seconds) { return static_cast<double>(mib) / seconds; };
    const double rpc = Median(runs.rpc), hop = Median(runs.hop), tunnel = Median(runs.tunnel);
    const double floor = rpc + hop;
    std::printf("%-12s %-5s tunnel %7.1f MiB/s   plain RPC %7.1f (ratio %.2f)   hop %7.1f   hop and RPC %7.1f (ratio %.2f)\n",
                kind, direction, rate(tunnel), rate(rpc), rpc / tunnel, rate(hop), rate(floor), floor / tunnel);
    std::printf("%-12s %-5s MiB/s of %zu turns, tunnel/RPC/hop:", "", "", runs.rpc.size());
    for (std::size_t i = 0; i < runs.rpc.size(); ++i)
        std::printf(" %.0f/%.0f/%.0f", rate(runs.tunnel[i]), rate(runs.rpc[i]), rate(runs.hop[i]));
    std::printf("\n");
    const std::string name = std::string("tunnel_") + direction;
    rounds.add(name + "_over_rpc_" + kind, rpc / tunnel, "x", Benchmark::AtLeast(0.8));
    rounds.add(name + "_over_hop_and_rpc_" + kind, floor / tunnel, "x", Benchmark::AtLeast(0.9));
    rounds.add(name + "_mib_s_" + kind, rate(tunnel), "MiB/s");
    worstRpc = std::min(worstRpc, rpc / tunnel);
    worstFloor = std::min(worstFloor, floor / tunnel);
}

}  // namespace

int main(int argc, char** argv) {
    Benchmark::Rounds rounds(argc, argv, "tunnel_bench");
    const std::size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 256;
    const std::string only = argc > 2 ? argv[2] : "";
    const std::string way = argc > 3 ? argv[3] : "";
    if (mib == 0 || mib > 4096 || (only != "" && only != "compressible" && only != "random") ||
        (way != "" && way != "up" && way != "down")) {
        std::fprintf(stderr, "usage: tunnel_bench [MiB, 1 to 4096] [compressible|random] [up|down] [--rounds N]\n");
        return 1;
    }
    const std::size_t bytes = mib * MiB;
    std::vector<std::pair<std::string, Bytes>> kinds;
    for (const char* kind : {"compressible", "random"}) {
        if (only != "" && only != kind) continue;
        const Bytes data = std::string(kind) == "random" ? Random(bytes) : Compressible(bytes);
        ThroughKernel(*data);
        const Bytes head = std::make_shared<const std::string>(*data, 0, std::min(bytes, 16 * MiB));
        RpcUp(head), HopUp(head), TunnelUp(head), RpcDown(head), HopDown(head), TunnelDown(head);
        kinds.emplace_back(kind, data);
    }
    for (int round = 0; round < rounds.count(); ++round) {
        rounds.begin(round);
        double upRpc = 1e30, upFloor = 1e30, downRpc = 1e30, downFloor = 1e30;
        for (const auto& [kind, data] : kinds) {
            if (way != "down") Report(rounds, kind.c_str(), "up", Alternate(&RpcUp, &HopUp, &TunnelUp, data), mib, upRpc, upFloor);
            if (way != "up")
                Report(rounds, kind.c_str(), "down", Alternate(&RpcDown, &HopDown, &TunnelDown, data), mib, downRpc,
                       downFloor);
        }
        if (kinds.size() < 2) continue;
        if (way != "down") {
            rounds.add("tunnel_up_over_rpc", upRpc, "x", Benchmark::AtLeast(0.8));
            rounds.add("tunnel_up_over_hop_and_rpc", upFloor, "x", Benchmark::AtLeast(0.9));
        }
        if (way != "up") {
            rounds.add("tunnel_down_over_rpc", downRpc, "x", Benchmark::AtLeast(0.8));
            rounds.add("tunnel_down_over_hop_and_rpc", downFloor, "x", Benchmark::AtLeast(0.9));
        }
    }
    rounds.print();
    return 0;
}
