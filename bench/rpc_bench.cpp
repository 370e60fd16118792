// Round-trip costs of the RPC layer on loopback (127.0.0.1), in one process:
//   1. a raw TCP ping-pong of 64 bytes between two threads with blocking sockets (the floor);
//   2. synchronous calls with a small argument and result, through the client and the server;
//   3. asynchronous calls, 64 kept in flight;
//   4. synchronous calls with a 1 MiB argument and result (both bodies travel compressed);
//   5. the same with 1 MiB of random bytes, which do not shrink and travel as they are;
//   6. (5) with compression off (level 0), the floor of (5), measured in turns with (5).
// Each measurement runs for a fixed time (argument 1: seconds per measurement, default 1).
// Targets: (2) within 2 times (1); (3) at least 8 times the calls per second of (2); (5) within
// 1.3 times (6). The program measures all of them in rounds (3 unless --rounds N says otherwise)
// and prints each figure's rounds with their minimum, median and maximum (Rounds.h).
//
// usage: rpc_bench [seconds per measurement (default 1)] [--rounds N (default 3)]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "Rounds.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/Compression.h"
#include "Quorvane/RPC/Server.h"

namespace Quorvane {
namespace Communication {
namespace Bench {
struct Echo : RPC::CommandType<std::string, std::string> {};
struct Add : RPC::CommandType<long long, long long, long long> {};
}  // namespace Bench
}  // namespace Communication
}  // namespace Quorvane

namespace {

using namespace Quorvane::RPC;
namespace Bench = Quorvane::Communication::Bench;
using Clock = std::chrono::steady_clock;

struct Figure {
    long long calls = 0;
    double seconds = 0;
    double perSecond() const { return calls / seconds; }
    double micros() const { return seconds * 1e6 / calls; }
};

// Runs `call` (which performs `batch` calls) until `duration` has passed, after a short warm-up.
Figure Measure(double duration, const std::function<int()>& call) {
    const auto warmUntil = Clock::now() + std::chrono::milliseconds(100);
    while (Clock::now() < warmUntil) call();
    Figure f;
    const auto start = Clock::now();
    const auto until = start + std::chrono::duration<double>(duration);
    do {
        f.calls += call();
    } while (Clock::now() < until);
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return f;
}

void Print(const char* name, const Figure& f) {
    std::printf("%-44s %10.0f calls/s %9.2f us/call  (%lld calls)\n", name, f.perSecond(), f.micros(), f.calls);
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "rpc_bench: %s\n", what);
        std::exit(1);
    }
}

// ---- 1. raw TCP ping-pong ----------------------------------------------------------------------

bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReceiveAll(int fd, char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::recv(fd, data, size, 0);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

Figure RawPingPong(double duration) {
    constexpr std::size_t kSize = 64;
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    Check(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
    Check(::listen(listener, 1) == 0, "listen");
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    const int one = 1;
    std::thread echo([listener, one] {
        const int fd = ::accept(listener, nullptr, nullptr);
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        char buffer[kSize];
        while (ReceiveAll(fd, buffer, kSize) && SendAll(fd, buffer, kSize)) {
        }
        ::close(fd);
    });
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    Check(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "connect");
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    char buffer[kSize] = {};
    const Figure f = Measure(duration, [&] {
        Check(SendAll(fd, buffer, kSize) && ReceiveAll(fd, buffer, kSize), "ping-pong");
        return 1;
    });
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    echo.join();
    ::close(listener);
    return f;
}

// One round of every measurement.
void Round(Benchmark::Rounds& rounds, double duration) {
    const Figure raw = RawPingPong(duration);

    Server server;
    server.add<Bench::Echo>([](const std::string& text) { return text; });
    server.add<Bench::Add>([](long long a, long long b) { return a + b; });
    std::thread serverThread([&server] { server.listen(0, "127.0.0.1"); });
    Check(server.waitUntilListening(std::chrono::seconds(5)), "the server does not listen");
    Figure sync, pipelined, large, noisy, noisyPlain;
    {
        Client client("127.0.0.1", server.getListeningPort(), 5);

        long long n = 0;
        sync = Measure(duration, [&] {
            Check(client.do_send<Bench::Add>({n, 1}) == n + 1, "wrong sum");
            ++n;
            return 1;
        });

        constexpr std::size_t kInFlight = 64;
        std::deque<std::pair<long long, Future<long long>>> inFlight;
        n = 0;
        const auto issue = [&] {
            inFlight.emplace_back(n, client.do_send_async<Bench::Add>({n, 1}));
            ++n;
        };
        pipelined = Measure(duration, [&] {
            while (inFlight.size() < kInFlight) issue();
            auto oldest = std::move(inFlight.front());
            inFlight.pop_front();
            Check(oldest.second.get() == oldest.first + 1, "wrong sum");
            return 1;
        });
        while (!inFlight.empty()) {
            inFlight.front().second.get();
            inFlight.pop_front();
        }

        // Text that compresses to about a third, as counters and names do.
        std::mt19937 random(5);
        std::string body(1 << 20, '\0');
        for (char& c : body) c = static_cast<char>('a' + random() % 16);
        large = Measure(duration, [&] {
            Check(client.do_send<Bench::Echo>({body}).size() == body.size(), "wrong echo");
            return 1;
        });

        for (char& c : body) c = static_cast<char>(random());
        const auto echoRandom = [&] {
            Check(client.do_send<Bench::Echo>({body}).size() == body.size(), "wrong echo");
            return 1;
        };
        // In turns, each the best of five, so that a change of the machine's load does not fall
        // on one side only.
        const int level = CompressionLevel();
        for (int turn = 0; turn < 5; ++turn) {
            const Figure on = Measure(duration / 5, echoRandom);
            SetCompressionLevel(0);
            const Figure off = Measure(duration / 5, echoRandom);
            SetCompressionLevel(level);
            if (turn == 0 || on.micros() < noisy.micros()) noisy = on;
            if (turn == 0 || off.micros() < noisyPlain.micros()) noisyPlain = off;
        }
    }
    server.stop();
    serverThread.join();

    Print("1. raw TCP ping-pong, 64 bytes", raw);
    Print("2. synchronous call, small argument", sync);
    Print("3. asynchronous calls, 64 in flight", pipelined);
    Print("4. synchronous call, 1 MiB argument and result", large);
    Print("5. the same, random bytes", noisy);
    Print("6. the same, random bytes, compression off", noisyPlain);
    const double ratio = sync.micros() / raw.micros();
    const double speedup = pipelined.perSecond() / sync.perSecond();
    std::printf("time of (2) / time of (1):   %.2f  (target: at most 2)\n", ratio);
    std::printf("calls/s of (3) / of (2):     %.2f  (target: at least 8)\n", speedup);
    const double randomRatio = noisy.micros() / noisyPlain.micros();
    std::printf("time of (5) / time of (6):   %.2f  (target: at most 1.3)\n", randomRatio);
    rounds.add("raw_ping_pong_us", raw.micros(), "us");
    rounds.add("sync_call_us", sync.micros(), "us");
    rounds.add("sync_call_over_raw", ratio, "x", Benchmark::AtMost(2));
    rounds.add("pipelined_over_sync", speedup, "x", Benchmark::AtLeast(8));
    rounds.add("rpc_text_1mib_us", large.micros(), "us");
    rounds.add("rpc_random_1mib_us", noisy.micros(), "us");
    rounds.add("rpc_random_1mib_plain_us", noisyPlain.micros(), "us");
    rounds.add("rpc_random_1mib_over_plain", randomRatio, "x", Benchmark::AtMost(1.3));
}

}  // namespace

int main(int argc, char** argv) {
    Benchmark::Rounds rounds(argc, argv, "rpc_bench");
    const double duration = argc > 1 ? std::atof(argv[1]) : 1.0;
    Check(duration > 0 && duration <= 60, "usage: rpc_bench [seconds per measurement: more than 0, at most 60] [--rounds N]");
    for (int round = 0; round < rounds.count(); ++round) {
        rounds.begin(round);
        Round(rounds, duration);
    }
    rounds.print();
    return 0;
}
