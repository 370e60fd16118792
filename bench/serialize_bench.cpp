// Measures encode and decode throughput of a node of 1,000,000 INT64 values.
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "Quorvane/RPC/Pack.h"

using namespace Quorvane::RPC;
using Clock = std::chrono::steady_clock;

// Packs the values once, before either clock starts, so the encode figure covers `Serialize`
// alone. The decode loop then works on the body left by the last encode round. Without an argument
// both loops run 20 times.
int main(int argc, char** argv) {
    const std::size_t count = 1000000;
    const int rounds = argc > 1 ? std::stoi(argv[1]) : 20;
    std::vector<long long> values(count);
    // Runs from -500000 to 499999, so both signs are encoded.
    std::iota(values.begin(), values.end(), -static_cast<long long>(count / 2));
    const RecursiveAttribute tree = Pack(values);

    std::string body;
    auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) body = Serialize(tree);
    const double encodeSeconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::size_t decoded = 0;
    start = Clock::now();
    for (int i = 0; i < rounds; ++i) decoded += Deserialize(body).size();
    const double decodeSeconds = std::chrono::duration<double>(Clock::now() - start).count();

    // 20 rounds must add up to 20,000,000 values. Any other sum voids the figures, so nothing is
    // printed to stdout.
    if (decoded != count * static_cast<std::size_t>(rounds)) {
        std::fprintf(stderr, "decode lost values\n");
        return 1;
    }
    // Both rates divide the same serialized volume, in units of 10^6 bytes.
    const double megabytes = static_cast<double>(body.size()) * rounds / 1e6;
    std::printf("body %zu bytes for %zu INT64 values\n", body.size(), count);
    std::printf("encode %.1f MB/s\n", megabytes / encodeSeconds);
    std::printf("decode %.1f MB/s\n", megabytes / decodeSeconds);
    return 0;
}
