// Reading replies in place (WireReading.h) against the tree path that defines them: batches, and
// the bytes of a string result.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/RPC/Protocol.h"
#include "Quorvane/RPC/ResultReading.h"
#include "Quorvane/RPC/WireReading.h"
#include "TestTrees.h"

namespace {

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;

// The values matter: a record carries units as INT32, so the node I32({1, 2}) reads back as
// Frames, Bytes.
enum class Unit { Frames = 1, Bytes = 2 };

// The record type that both readers fill. The order in fields() is the order of a record's child
// nodes, so it must stay in step with the children that Entry builds; the order of the
// declarations below does not decide it.
struct Sample {
    static constexpr auto fields() {
        return std::make_tuple(&Sample::time, &Sample::counts, &Sample::units, &Sample::rates, &Sample::name);
    }
    // The default of -1 tells a member that was never filled from one read as 0; the empty scalar
    // case relies on it.
    long long time = -1;
    // Travels as a LIST of two parallel lists, keys then values, which must be of equal length to
    // be read in place.
    std::map<int, long long> counts;
    std::vector<Unit> units;
    std::tuple<double, unsigned int> rates;
    std::string name;

    // Compares every member, since the tests compare whole vectors of records; a member left out
    // here could differ between the two readers unnoticed.
    bool operator==(const Sample& o) const {
        return time == o.time && counts == o.counts && units == o.units && rates == o.rates && name == o.name;
    }
};

std::string Reply(int code, const RecursiveAttribute& payload) { return Serialize(List({I32({code}), payload})); }

// One record with its children in the order of Sample::fields(). Entry(1, 7) gives time 1, counts
// {7: 1000, -7: -1}, both units, rates (0.5, -3 sent as INT32) and the name "s7". A key of 0 would
// put the same key in the map twice. Nodes in `extra` follow the last member, where a reader has
// to skip them.
RecursiveAttribute Entry(long long time, int key, std::vector<RecursiveAttribute> extra = {}) {
    std::vector<RecursiveAttribute> children = {I64({time}), List({I32({key, -key}), I64({time * 1000, -1})}),
                                                I32({1, 2}), List({Dbl({0.5}), I32({-3})}), Str({"s" + std::to_string(key)})};
    children.insert(children.end(), extra.begin(), extra.end());
    return List(children);
}

// The reference result: the envelope is parsed into a tree, and element 1 of it, the payload, is
// turned into records.
std::vector<Sample> TreePath(const std::string& body) {
    return ReadBatchResult(std::get<1>(ReadReplyEnvelope(body)), Identity<Sample>());
}

TEST(WireReading, ReadsWhatTheTreePathReads) {
    // The second entry of the first case goes beyond 32 bits in its time and has the largest int
    // as a key, whose negative still fits.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"records of every member kind", Reply(100, List({Entry(1, 7), Entry(-(1LL << 40), 2147483647)}))},
        {"no entry", Reply(100, List({}))},
        {"extra children of a record and of the envelope",
         Serialize(List({I32({100}), List({Entry(5, 1, {List({Str({"x"}), Dbl({}), I64({})})})}), Str({"tail"})}))},
        {"empty lists", Reply(100, List({List({I64({9}), List({I32({}), I64({})}), I32({}), List({Dbl({1}), I32({0})}),
                                              Str({""})})}))},
    };
    for (const auto& [label, body] : cases) {
        SCOPED_TRACE(label);
        std::vector<Sample> read;
        ASSERT_TRUE(WireReadBatchReply(body, read));
        EXPECT_EQ(read, TreePath(body));
    }
    // Agreement alone would also hold if both paths were wrong in the same way, so some values are
    // checked against literals too.
    std::vector<Sample> read;
    ASSERT_TRUE(WireReadBatchReply(cases[0].second, read));
    EXPECT_EQ(read[0].counts, (std::map<int, long long>{{7, 1000}, {-7, -1}}));
    EXPECT_EQ(read[0].units, (std::vector<Unit>{Unit::Frames, Unit::Bytes}));
    // The -3 sent as INT32 wraps to 4294967293 in the unsigned element.
    EXPECT_EQ(std::get<1>(read[1].rates), static_cast<unsigned int>(-3));
}

TEST(WireReading, GivesUpOnEveryReplyThatTheTreePathMustDecide) {
    const std::string good = Reply(100, List({Entry(1, 7)}));
    // An INT32 node whose value is an unpacked field: valid for the runtime, not the canonical form.
    const std::string unpacked = std::string("\x08\x01\x12\x04\x08\x02\x18\x64\x12\x02\x08\x01", 12);
    // Of the codes tried, only 100 may be read in place; 102 is refused although its payload is a
    // good batch.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"remote error", Reply(101, List({Str({"Error"}), Str({"no"})}))},
        {"other code", Reply(102, List({Entry(1, 7)}))},
        {"payload not a list", Reply(100, I32({1}))},
        {"envelope without payload", Serialize(List({I32({100})}))},
        {"member of another kind", Reply(100, List({List({I32({1})})}))},
        {"map of unequal lists", Reply(100, List({Entry(1, 7, {}), List({I64({1}), List({I32({1}), I64({})})})}))},
        {"a record shorter than its members", Reply(100, List({Entry(1, 7), List({I64({1})})}))},
        {"a record without its last member", Reply(100, List({List({I64({1}), List({I32({}), I64({})}), I32({}),
                                                                      List({Dbl({1}), I32({0})})})}))},
        {"empty scalar", Reply(100, List({List({I64({}), List({I32({}), I64({})})})}))},
        {"not the canonical form", unpacked},
        {"truncated", good.substr(0, good.size() - 3)},
        {"bytes after the body", good + '\0'},
    };
    // Keeps the bodies by label, so that the tree path can be run on some of them after the loop.
    std::map<std::string, std::string> bodies;
    for (const auto& [label, body] : cases) {
        SCOPED_TRACE(label);
        std::vector<Sample> read;
        // Only the return value is checked; what a refused read leaves in the vector is not
        // specified here.
        EXPECT_FALSE(WireReadBatchReply(body, read));
        bodies[label] = body;
    }
    // The tree path drops an empty scalar, refuses a member of another kind and keeps the
    // defaults of the members that a short record lacks.
    EXPECT_EQ(TreePath(bodies.at("empty scalar")).at(0).time, -1);
    EXPECT_ANY_THROW(TreePath(bodies.at("member of another kind")));
    // The first record is complete, so the short one is at index 1.
    const std::vector<Sample> shortRecord = TreePath(bodies.at("a record shorter than its members"));
    ASSERT_EQ(shortRecord.size(), 2u);
    EXPECT_EQ(shortRecord[1].time, 1);
    EXPECT_TRUE(shortRecord[1].counts.empty());
}

// A string result taken where it lies in the body: the first string of the payload, as the tree
// path reads it; every other reply is left to the tree path.
TEST(WireReading, TakesTheBytesOfAStringResultWhereTheTreePathReadsThem) {
    // The explicit length 3 keeps the zero byte in the string; a reader that stopped at it would
    // return "a" alone.
    const std::string good = Reply(100, Str({std::string("a\0b", 3), "second"}));
    const std::vector<std::pair<const char*, std::string>> read = {
        {"the first of two strings", good},
        {"an empty string", Reply(100, Str({""}))},
        {"extra children of the envelope", Serialize(List({I32({100}), Str({"x"}), I64({1}), Str({"tail"})}))},
    };
    for (const auto& [label, body] : read) {
        SCOPED_TRACE(label);
        const char* data = nullptr;
        std::size_t size = 0;
        ASSERT_TRUE(WireReplyBytes(body, data, size));
        // The result must point into `body` itself, not at a copy, so it is usable only as long as
        // the body lives. The upper bound is inclusive because an empty string may lie at the very
        // end.
        EXPECT_GE(data, body.data());
        EXPECT_LE(data + size, body.data() + body.size());
        std::string tree;
        Unpack(std::get<1>(ReadReplyEnvelope(body)), tree);
        EXPECT_EQ(std::string(data, size), tree);
    }
    // The last two bodies are changed only at their end, after the wanted first string, so the
    // whole body has to be checked before that string is handed out.
    const std::vector<std::pair<const char*, std::string>> leftToTheTree = {
        {"remote error", Reply(101, List({Str({"Error"}), Str({"no"})}))},
        {"payload of another kind", Reply(100, I32({1}))},
        {"no string", Reply(100, Str({}))},
        {"envelope without payload", Serialize(List({I32({100})}))},
        {"truncated", good.substr(0, good.size() - 1)},
        {"bytes after the body", good + '\0'},
    };
    for (const auto& [label, body] : leftToTheTree) {
        SCOPED_TRACE(label);
        const char* data = nullptr;
        std::size_t size = 0;
        EXPECT_FALSE(WireReplyBytes(body, data, size));
    }
}

}  // namespace
