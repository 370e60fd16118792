#pragma once
// What the tests that feed malformed replies to the readers share: seeded random changes of
// valid encoded bodies, and the typed readings a reply may meet. A reader may refuse what it is
// given only with a standard exception; anything else escapes these helpers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/RPC/RecursiveAttribute.h"
#include "Quorvane/RPC/RemoteId.h"
#include "Quorvane/RPC/ResultReading.h"

namespace Quorvane {
namespace RPC {
namespace Testing {

// The varint encoding of `value`.
inline std::string VarintBytes(std::uint64_t value) {
    std::string out;
    for (; value >= 0x80; value >>= 7) out += static_cast<char>(value | 0x80);
    out += static_cast<char>(value);
    return out;
}

// One random change of `bytes`: a bit flipped or a byte replaced, a cut, a length or number
// replaced by a large, negative or boundary value, a piece repeated or removed, a random byte or
// a field tag inserted, the body nested in lists, or a piece of one of `seeds` spliced in.
inline void Mutate(std::mt19937& rng, std::string& bytes, const std::vector<std::string>& seeds) {
    auto pick = [&](std::size_t n) {
        return n == 0 ? std::size_t(0) : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    const std::size_t at = pick(bytes.size() + 1);
    switch (pick(10)) {
        case 0:  // a bit flipped
            if (!bytes.empty()) bytes[pick(bytes.size())] ^= static_cast<char>(1u << pick(8));
            break;
        case 1:  // a byte replaced
            if (!bytes.empty()) bytes[pick(bytes.size())] = static_cast<char>(pick(256));
            break;
        case 2:  // a cut
            bytes.resize(at);
            break;
        case 3: {  // a length or number replaced
            static const std::uint64_t values[] = {0,           1,          2,         5,      0x7F,
                                                   0x80,        0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, ~0ull,
                                                   1ull << 63,  64u << 20,  (64u << 20) + 1, 104857600};
            const std::size_t old = at < bytes.size() ? 1 + pick(std::min<std::size_t>(10, bytes.size() - at)) : 0;
            bytes.replace(at, old, VarintBytes(values[pick(sizeof values / sizeof values[0])]));
            break;
        }
        case 4: {  // a piece repeated (a repeated field)
            if (bytes.empty()) break;
            const std::size_t from = pick(bytes.size());
            bytes.insert(at, bytes.substr(from, 1 + pick(std::min<std::size_t>(bytes.size() - from, 40))));
            break;
        }
        case 5:  // a piece removed
            if (at < bytes.size()) bytes.erase(at, 1 + pick(std::min<std::size_t>(bytes.size() - at, 16)));
            break;
        case 6:  // a random byte inserted
            bytes.insert(at, 1, static_cast<char>(pick(256)));
            break;
        case 7:  // a field tag of the message (type, list, packed numbers, string) inserted
            bytes.insert(at, 1, "\x08\x12\x1A\x22\x2A\x32\x10\x0A"[pick(8)]);
            break;
        case 8: {  // the body nested in lists
            const std::size_t levels = 1 + pick(120);
            for (std::size_t i = 0; i < levels && bytes.size() < 4096; ++i)
                bytes = std::string("\x08\x01\x12", 3) + VarintBytes(bytes.size()) + bytes;
            break;
        }
        case 9: {  // a piece of a seed spliced in
            if (seeds.empty()) break;
            const std::string& other = seeds[pick(seeds.size())];
            const std::size_t from = pick(other.size());
            bytes.insert(at, other.substr(from, 1 + pick(std::min<std::size_t>(other.size() - from, 64))));
            break;
        }
    }
}

// Reads `payload` as a result of type R, whole and as a batch's records.
template <class R> void ReadAs(const RecursiveAttribute& payload) {
    try {
        (void)ReadResult(payload, Identity<R>());
    } catch (const std::exception&) {
    }
    try {
        (void)ReadBatchResult(payload, Identity<R>());
    } catch (const std::exception&) {
    }
}

// Reads `payload` as each kind of result that commands return, `Record` standing for a
// structured result record.
template <class Record> void ReadAsEveryResultKind(const RecursiveAttribute& payload) {
    ReadAs<bool>(payload);
    ReadAs<int>(payload);
    ReadAs<unsigned int>(payload);
    ReadAs<long long>(payload);
    ReadAs<double>(payload);
    ReadAs<std::string>(payload);
    ReadAs<RemoteId>(payload);
    ReadAs<std::vector<int>>(payload);
    ReadAs<std::vector<long long>>(payload);
    ReadAs<std::vector<double>>(payload);
    ReadAs<std::vector<std::string>>(payload);
    ReadAs<std::vector<unsigned char>>(payload);
    ReadAs<std::vector<RemoteId>>(payload);
    ReadAs<std::tuple<std::string, RemoteId>>(payload);
    ReadAs<std::map<std::string, std::vector<long long>>>(payload);
    ReadAs<Record>(payload);
    ReadAs<std::vector<Record>>(payload);
}

}  // namespace Testing
}  // namespace RPC
}  // namespace Quorvane
