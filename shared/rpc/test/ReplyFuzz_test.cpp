// Seeded random mutations of valid replies, read by every reader of what a server sends: the
// frame header and its compressed body, the value-tree decoder, the typed unpacking, and the
// in-place reading of batched replies. A malformed input may only be refused with a standard
// exception (or a refused frame); what the decoder accepts is what the runtime's parser reads,
// and what is read in place is what the tree path reads.
#include <gtest/gtest.h>

#include <google/protobuf/arena.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/RPC/Compression.h"
#include "Quorvane/RPC/MessageProtocol/Message.h"
#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/RemoteId.h"
#include "Quorvane/RPC/ResultReading.h"
#include "Quorvane/RPC/WireReading.h"
#include "ReplyMutation.h"
#include "TestTrees.h"
#include "proto/PbMessage.pb.h"

namespace {

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
using MessageProtocol::HeaderLength;
using MessageProtocol::Message;

// The record that batched replies are read into. The order of its member list is the order of the
// child nodes that Record builds, so the two have to change together.
struct Snapshot {
    static constexpr auto fields() {
        return std::make_tuple(&Snapshot::time, &Snapshot::counts, &Snapshot::values, &Snapshot::rate,
                               &Snapshot::name);
    }
    long long time = -1;
    std::map<int, long long> counts;
    std::vector<long long> values;
    double rate = 0;
    std::string name;

    // The rate is compared by its bits: a NaN made by a mutation equals itself, and -0.0 differs
    // from 0.0. An ordinary comparison would report differences that are none and miss one that is
    // real.
    bool operator==(const Snapshot& o) const {
        return time == o.time && counts == o.counts && values == o.values &&
               std::memcmp(&rate, &o.rate, sizeof rate) == 0 && name == o.name;
    }
};

// The map travels as two parallel runs, keys and values. With key 0 the first two keys are equal,
// so the seeds also contain a duplicate key, which both ways of reading must settle alike. The
// rate node carries two numbers although the member holds one.
RecursiveAttribute Record(long long time, int key) {
    return List({I64({time}), List({I32({key, -key, 1 << 30}), I64({time * 1000, -1, 0})}), I64({1, -(1LL << 62)}),
                 Dbl({0.25, -1e300}), Str({"frame " + std::to_string(key)})});
}

// A reply is a list of a number and the payload; ReadReplyEnvelope takes it apart again, and the
// payload is the second part of its result.
std::string Reply(const RecursiveAttribute& payload) { return Serialize(List({I32({100}), payload})); }

// Valid replies of the shapes commands return, to mutate.
std::vector<std::string> Seeds() {
    // The seeds cover batches, an empty list, plain values of several kinds, nested lists and an
    // error reply. They also serve as material for Mutate, which receives the whole set.
    return {
        Reply(List({Record(1, 7), Record(-(1LL << 40), 2147483647), Record(0, 0)})),
        Reply(List({})),
        Reply(I64({1, 2, 3, -4})),
        Reply(Str({"name", "", std::string(300, 'x')})),
        Reply(List({Str({"a", "b"}), List({I64({1}), I64({2})})})),
        Reply(List({List({List({List({I32({5})})})})})),
        Serialize(List({I32({101}), List({Str({"Error"}), Str({"refused"})})})),
        Reply(Dbl({1.5, -0.0})),
    };
}

// The runtime's reading of a body, as a tree; false when it refuses the body.
bool RuntimeTree(const PbMessage& m, RecursiveAttribute& out) {
    switch (m.type()) {
        case PbMessage::LIST: {
            // The children are created first and filled in place. One refused child refuses the
            // whole tree, and the output is assigned only on success.
            std::vector<RecursiveAttribute> children(static_cast<std::size_t>(m.list_size()));
            for (int i = 0; i < m.list_size(); ++i)
                if (!RuntimeTree(m.list(i), children[static_cast<std::size_t>(i)])) return false;
            out = RecursiveAttribute(std::move(children));
            return true;
        }
        case PbMessage::INT32:
            out = RecursiveAttribute(std::vector<int>(m.int32value().begin(), m.int32value().end()));
            return true;
        case PbMessage::INT64:
            out = RecursiveAttribute(std::vector<long long>(m.int64value().begin(), m.int64value().end()));
            return true;
        case PbMessage::DOUBLE:
            out = RecursiveAttribute(std::vector<double>(m.doublevalue().begin(), m.doublevalue().end()));
            return true;
        case PbMessage::STRING:
            out = RecursiveAttribute(std::vector<std::string>(m.stringvalue().begin(), m.stringvalue().end()));
            return true;
    }
    return false;
}

bool RuntimeRead(const std::string& body, RecursiveAttribute& out) {
    google::protobuf::Arena arena;
    // The arena owns the message and frees it on return, so RuntimeTree has to copy the values
    // out.
    PbMessage& m = *google::protobuf::Arena::CreateMessage<PbMessage>(&arena);
    if (!m.ParsePartialFromArray(body.data(), static_cast<int>(body.size())) || !m.IsInitialized()) return false;
    return RuntimeTree(m, out);
}

// Kinds are compared before any vector is fetched, because fetching the wrong element type would
// fail.
bool SameTree(const RecursiveAttribute& a, const RecursiveAttribute& b) {
    using Kind = RecursiveAttribute::Kind;
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Kind::LIST: {
            const auto& x = a.getVector<RecursiveAttribute>();
            const auto& y = b.getVector<RecursiveAttribute>();
            if (x.size() != y.size()) return false;
            for (std::size_t i = 0; i < x.size(); ++i)
                if (!SameTree(x[i], y[i])) return false;
            return true;
        }
        case Kind::INT32:
            return a.getVector<int>() == b.getVector<int>();
        case Kind::INT64:
            return a.getVector<long long>() == b.getVector<long long>();
        case Kind::DOUBLE: {
            const auto& x = a.getVector<double>();
            const auto& y = b.getVector<double>();
            // The empty case is handled first because an empty vector may give a null pointer,
            // which memcmp must not receive. Eight is the size of a double.
            return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), 8 * x.size()) == 0);
        }
        case Kind::STRING:
            return a.getVector<std::string>() == b.getVector<std::string>();
    }
    return false;
}

// Every reader of a reply body; returns a note of what went wrong, empty when nothing did.
std::string ReadBody(const std::string& body) {
    RecursiveAttribute decoded;
    bool accepted = true;
    // Any standard exception counts as a refusal. Something else would escape and fail the test.
    try {
        decoded = Deserialize(body);
    } catch (const std::exception&) {
        accepted = false;
    }
    RecursiveAttribute runtime;
    const bool runtimeAccepted = RuntimeRead(body, runtime);
    if (accepted != runtimeAccepted)
        return accepted ? "the decoder accepts a body that the runtime refuses"
                        : "the decoder refuses a body that the runtime reads";
    // Accepting the same bodies is not enough; the contents must agree as well.
    if (accepted && !SameTree(decoded, runtime)) return "the decoder reads another tree than the runtime";

    std::vector<Snapshot> inPlace;
    // The in-place reader may decline a body, and that is no fault. When it claims success, the
    // tree path must accept the same body and give the same records.
    const bool readInPlace = WireReadBatchReply(body, inPlace);
    if (readInPlace) {
        try {
            const std::vector<Snapshot> tree =
                ReadBatchResult(std::get<1>(ReadReplyEnvelope(body)), Identity<Snapshot>());
            if (tree != inPlace) return "the batch read in place differs from the tree path";
        } catch (const std::exception& e) {
            return std::string("a batch read in place is refused by the tree path: ") + e.what();
        }
    }
    const char* bytes = nullptr;
    std::size_t size = 0;
    // The same one-sided rule applies to a reply read as raw bytes.
    if (WireReplyBytes(body, bytes, size)) {
        try {
            std::string tree;
            Unpack(std::get<1>(ReadReplyEnvelope(body)), tree);
            if (tree != std::string(bytes, size)) return "the bytes read in place differ from the tree path";
        } catch (const std::exception& e) {
            return std::string("bytes read in place are refused by the tree path: ") + e.what();
        }
    }
    // Placed after the in-place checks on purpose of order: a body that the decoder refuses but an
    // in-place reader accepts has already been reported above.
    if (!accepted) return "";
    try {
        const RecursiveAttribute payload = std::get<1>(ReadReplyEnvelope(body));
        // Tries the payload as each result type, most of which will not fit. Refusal is expected,
        // so exceptions are dropped; only a crash or a foreign exception would show.
        ReadAsEveryResultKind<Snapshot>(payload);
    } catch (const std::exception&) {
    }
    return "";
}

// A frame as the connection reads it: header, body, decompression.
void ReadFrame(const std::string& frame) {
    Message message;
    if (frame.size() < HeaderLength) return;
    std::memcpy(message.data(), frame.data(), HeaderLength);
    if (!message.checkHeader()) return;
    const std::size_t wanted = message.missing();
    // The header may promise more than the frame holds, so the copy is limited to the bytes
    // present. If the header asks for 500 and 20 follow, 20 are copied and the function then
    // returns as if waiting.
    const std::size_t have = std::min(wanted, frame.size() - HeaderLength);
    if (have != 0) std::memcpy(message.grow(have), frame.data() + HeaderLength, have);
    if (have < wanted) return;  // the connection waits for the rest
    // Decompression happens here, and a damaged compressed body may be refused.
    if (!message.decode_body()) return;
    (void)ReadBody(message.takeBody());
}

std::string Frame(const std::string& body, bool compress) {
    // The length below must count the bytes as sent, so compression comes first.
    const std::string kept = compress ? Compress(body) : body;
    std::string frame(HeaderLength, '\0');
    frame[0] = 1;
    frame[1] = compress ? 1 : 0;
    const std::size_t total = HeaderLength + kept.size();
    // The total, header included, goes into bytes 8 to 11 with the highest byte first: 300 becomes
    // 00 00 01 2C.
    for (int i = 0; i < 4; ++i) frame[8 + i] = static_cast<char>(total >> (24 - 8 * i));
    return frame + kept;
}

TEST(ReplyFuzz, MutatedRepliesAreReadOrRefusedCleanly) {
    const std::vector<std::string> seeds = Seeds();
    // The untouched seeds must pass first; otherwise a later fault could not be put down to a
    // mutation.
    for (const std::string& seed : seeds) ASSERT_EQ(ReadBody(seed), "") << Hex(seed);
    std::mt19937 rng(20261216);
    const auto start = std::chrono::steady_clock::now();
    int iterations = 0;
    for (; iterations < 6000; ++iterations) {
        std::string body = seeds[rng() % seeds.size()];
        const int changes = 1 + static_cast<int>(rng() % 4);
        // One to four mutations build on each other within an iteration, while the next iteration
        // starts from a whole seed.
        for (int c = 0; c < changes; ++c) Mutate(rng, body, seeds);
        const std::string fault = ReadBody(body);
        ASSERT_EQ(fault, "") << "iteration " << iterations << ": " << Hex(body);
        // Every eighth body also goes through framing, compressed about half the time.
        if (iterations % 8 == 0) {
            std::string frame = Frame(body, rng() % 2 == 0);
            // Mutating after framing reaches the header and the compressed bytes, which changes to
            // the body alone never touch.
            if (rng() % 2 == 0) Mutate(rng, frame, seeds);
            ReadFrame(frame);
        }
        // A slow build stops after eight seconds instead of finishing all 6000 rounds. The check
        // below then demands more than 500, so that a run cut short too early does not pass.
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(8)) break;
    }
    EXPECT_GT(iterations, 500);
}

}  // namespace
