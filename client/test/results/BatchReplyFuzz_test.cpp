// Seeded random mutations of batched result replies, read both ways a batched refresh reads
// them: in place (the first pass of RefreshableResultImpl) and through the value tree, record by
// record (its fallback). A reply that the in-place reader takes must be one that the tree
// path takes, with the same records; any other reply may only be refused with a standard
// exception.
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/Communication/Commands/Capture.h"
#include "Quorvane/Communication/Commands/IGMP.h"
#include "Quorvane/Communication/Commands/Port.h"
#include "Quorvane/Communication/Commands/Stream.h"
#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/ResultReading.h"
#include "Quorvane/RPC/WireReading.h"
#include "ReplyMutation.h"
#include "TestTrees.h"

namespace batch_reply_fuzz {

using Quorvane::RPC::RecursiveAttribute;
namespace Comm = Quorvane::Communication;
namespace RPC = Quorvane::RPC;
using RPC::Testing::I32;
using RPC::Testing::I64;
using RPC::Testing::List;
using RPC::Testing::Mutate;
using RPC::Testing::Str;

RecursiveAttribute Map(std::vector<int> keys) {
    std::vector<long long> values;
    for (int k : keys) values.push_back(1000LL * k - 1);
    return List({I32(std::move(keys)), I64(std::move(values))});
}

std::string Reply(std::vector<RecursiveAttribute> records) {
    return RPC::Serialize(List({I32({100}), List(std::move(records))}));
}

// Valid batched replies of the commands' record shapes, to mutate.
std::vector<std::string> Seeds() {
    const RecursiveAttribute port = List({I64({1}), List({Map({0, 1, 2}), Map({3})})});
    return {
        Reply({port, List({I64({-5}), List({Map({}), Map({1, 2, 3, 4, 5, 6, 7, 8})})})}),
        Reply({List({I64({1}), List({List({Map({1}), Map({2})})}), List({List({Map({}), Map({4})})})})}),
        Reply({List({I64({7}), List({List({I64({2}), Str({"ab"})}), List({I64({3}), Str({std::string(70, 'z')})})})}),
               List({I64({8}), List({})})}),
        Reply({List({I64({1}), Map({0, 1, 2, 3})}), List({I64({2}), Map({})})}),
        Reply({}),
    };
}

// The records of a reply in the form they travel in, to compare readings.
template <class R> std::string Encoded(const std::vector<R>& records) {
    std::string out;
    for (const R& r : records) out += RPC::Serialize(RPC::Pack(r)) + '|';
    return out;
}

// Reads `body` as batched records of R both ways; returns a note of what went wrong.
template <class R> std::string ReadBoth(const std::string& body) {
    std::vector<R> inPlace;
    const bool readInPlace = RPC::WireReadBatchReply(body, inPlace);
    std::vector<R> tree;
    try {
        const RecursiveAttribute payload = std::get<1>(RPC::ReadReplyEnvelope(body));
        for (const RecursiveAttribute& entry : payload.getVector<RecursiveAttribute>())
            tree.push_back(RPC::UnpackingReply([&entry] { return RPC::ReadResult(entry, RPC::Identity<R>()); }));
    } catch (const std::exception& e) {
        return readInPlace ? std::string("read in place, refused by the tree path: ") + e.what() : "";
    }
    if (readInPlace && Encoded(inPlace) != Encoded(tree)) return "read in place differently from the tree path";
    return "";
}

std::string ReadAll(const std::string& body) {
    std::string fault;
    for (const std::string& f : {ReadBoth<Comm::Port::Result>(body), ReadBoth<Comm::Port::History>(body),
                                 ReadBoth<Comm::Capture::CaptureResult>(body),
                                 ReadBoth<Comm::IGMP::ProtocolInfo::Result>(body),
                                 ReadBoth<Comm::Stream::GetCounters::result_type>(body),
                                 ReadBoth<Comm::Stream::GetHistoryCounters::result_type>(body)})
        if (!f.empty()) fault += f + "; ";
    return fault;
}

TEST(BatchReplyFuzz, WhatIsReadInPlaceIsWhatTheTreePathReads) {
    const std::vector<std::string> seeds = Seeds();
    for (const std::string& seed : seeds) ASSERT_EQ(ReadAll(seed), "");
    std::mt19937 rng(1216);
    const auto start = std::chrono::steady_clock::now();
    int iterations = 0;
    for (; iterations < 4000; ++iterations) {
        std::string body = seeds[rng() % seeds.size()];
        for (int c = rng() % 2 == 0 ? 1 : 2 + static_cast<int>(rng() % 2); c > 0; --c) Mutate(rng, body, seeds);
        ASSERT_EQ(ReadAll(body), "") << "iteration " << iterations;
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(8)) break;
    }
    EXPECT_GT(iterations, 500);
}

}  // namespace batch_reply_fuzz
