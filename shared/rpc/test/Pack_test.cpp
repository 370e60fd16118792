/*
 * Checks how C++ values become RecursiveAttribute trees and how trees are read back. Pack results
 * are compared as serialized bytes, which pins the wire form, while Unpack is fed trees built by
 * hand so that malformed input can be tried too. The central rule is what a failure leaves behind:
 * tuples and pairs must match in full, whereas records skip members that are absent or empty.
 * Reading and History are the records used for this, with defaults that show which members were
 * left untouched.
 */
#include "Quorvane/RPC/Pack.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <tuple>
#include <typeinfo>

#include "TestTrees.h"

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;
using Kind = RecursiveAttribute::Kind;

namespace {
// Both values lie below 128, so each takes a single byte on the wire: 100 is 64 and 110 is 6E in
// hex.
enum class Color { Red = 100, Green = 110 };

struct Reading {
    long long timestamp = -1;
    std::string label = "unset";
    std::vector<int> values;
    // The order of the member pointers is the order of the children in the packed list, so
    // reordering them changes the wire form even if the members stay where they are.
    static constexpr auto fields() {
        return std::make_tuple(&Reading::timestamp, &Reading::label, &Reading::values);
    }
};

// A record holding a vector of records, used to show that the tolerant reading also applies one
// level down.
struct History {
    std::vector<Reading> readings;
    int count = 0;
    static constexpr auto fields() { return std::make_tuple(&History::readings, &History::count); }
};
}  // namespace

// Integers are written seven bits at a time, lowest first, with the high bit set on all but the
// last byte. So 1514, which is 11 * 128 + 106, becomes EA (106 + 128) followed by 0B (11). Vectors
// of numbers share one node, while tuples, pairs and vectors of bools become lists with a child
// node for each element.
TEST(Pack, ScalarsAndVectorsWireForms) {
    struct Case {
        const char* name;
        RecursiveAttribute tree;
        const char* bytes;
    } cases[] = {
        {"true", Pack(true), "08 02 1A 01 01"},
        {"false", Pack(false), "08 02 1A 01 00"},
        {"int", Pack(1514), "08 02 1A 02 EA 0B"},
        {"enum", Pack(Color::Green), "08 02 1A 01 6E"},
        {"long long", Pack(5LL), "08 03 22 01 05"},
        {"long", Pack(5L), "08 03 22 01 05"},
        {"string", Pack(std::string("ab")), "08 05 32 02 61 62"},
        {"c string", Pack("ab"), "08 05 32 02 61 62"},
        {"bytes are one string", Pack(std::vector<unsigned char>{0x00, 0xFF, 0x41}), "08 05 32 03 00 FF 41"},
        {"empty int64 vector", Pack(std::vector<long long>{}), "08 03"},
        {"vector of long", Pack(std::vector<long>{1, 2}), "08 03 22 02 01 02"},
        {"vector of enums", Pack(std::vector<Color>{Color::Red, Color::Green}), "08 02 1A 02 64 6E"},
        {"vector of bools is a list", Pack(std::vector<bool>{true}), "08 01 12 05 08 02 1A 01 01"},
        {"empty tuple", Pack(std::tuple<>()), "08 01"},
        {"setter arguments", Pack(std::make_tuple(7LL, 1514)), "08 01 12 05 08 03 22 01 07 12 06 08 02 1A 02 EA 0B"},
        {"pair", Pack(std::make_pair(1, std::string("a"))), "08 01 12 05 08 02 1A 01 01 12 05 08 05 32 01 61"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(Serialize(c.tree)), c.bytes) << c.name;
}

TEST(Pack, RvalueOverloadsMoveAndTakeOver) {
    RecursiveAttribute node = I32({3});
    // Packing a tree adds no list around it: the node itself is taken over, so its int is still at
    // index 0 and the source is left empty.
    RecursiveAttribute packed = Pack(std::move(node));
    EXPECT_TRUE(node.isEmpty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(packed.get_by_index<int>(0), 3);

    std::string text(1000, 'x');
    RecursiveAttribute s = Pack(std::move(text));
    EXPECT_EQ(s.get_by_index<std::string>(0).size(), 1000u);

    RecursiveAttribute t = Pack(std::make_tuple(std::string("Port.SetMDL"), std::vector<long long>{1, 2}));
    // Two children, one for each tuple element: the vector stays a single node and is not spread
    // over the list.
    EXPECT_EQ(t.getVector<RecursiveAttribute>().size(), 2u);
}

TEST(Unpack, Scalars) {
    bool b = false;
    // Any nonzero int reads as true, not just 1.
    Unpack(I32({7}), b);
    EXPECT_TRUE(b);
    Unpack(I32({0}), b);
    EXPECT_FALSE(b);

    Color c = Color::Red;
    // A single value is taken from the front of the node; the 5 behind it is ignored without an
    // error.
    Unpack(I32({110, 5}), c);
    EXPECT_EQ(c, Color::Green);

    long l = 0;
    Unpack(I64({-3}), l);
    EXPECT_EQ(l, -3);

    std::string s;
    Unpack(Str({"first", "second"}), s);
    EXPECT_EQ(s, "first");
    std::vector<std::string> all;
    Unpack(Str({"first", "second"}), all);
    EXPECT_EQ(all, (std::vector<std::string>{"first", "second"}));

    std::vector<unsigned char> bytes;
    // The zero byte in front shows that the length decides where the bytes end, not a terminator.
    Unpack(Pack(std::vector<unsigned char>{0x00, 0xFF, 0x41}), bytes);
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0x00, 0xFF, 0x41}));
}

// Three failures are told apart: a wrong kind of node, the right kind with no value in it, and a
// node emptied by a move. None of the three exception types derives from another, so no check can
// pass on another's error.
TEST(Unpack, ScalarErrors) {
    int i = 9;
    EXPECT_THROW(Unpack(I64({5}), i), std::bad_cast);
    EXPECT_THROW(Unpack(List({}), i), std::bad_cast);
    EXPECT_THROW(Unpack(I32({}), i), std::out_of_range);
    RecursiveAttribute empty = I32({1});
    RecursiveAttribute other = std::move(empty);
    EXPECT_THROW(Unpack(empty, i), std::runtime_error);  // NOLINT(bugprone-use-after-move)
    // None of the four failed reads wrote to the target.
    EXPECT_EQ(i, 9);
    std::vector<int> v;
    EXPECT_THROW(Unpack(I64({1}), v), std::bad_cast);
}

TEST(Unpack, TuplesAreStrict) {
    std::tuple<int, int> t{-1, -1};
    try {
        // The first element could be read, but the second is missing, and then neither is stored.
        Unpack(List({I32({1})}), t);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "vector");
    }
    EXPECT_EQ(t, std::make_tuple(-1, -1));  // unchanged on failure
    // Surplus children are ignored, so strictness concerns only elements that are missing or of
    // the wrong kind.
    Unpack(List({I32({1}), I32({2}), I32({3})}), t);
    EXPECT_EQ(t, std::make_tuple(1, 2));
    EXPECT_THROW(Unpack(I32({1}), t), std::bad_cast);

    std::pair<int, std::string> p{0, "old"};
    EXPECT_THROW(Unpack(List({I32({4}), I32({5})}), p), std::bad_cast);
    EXPECT_EQ(p.second, "old");
    Unpack(List({I32({4}), Str({"new"})}), p);
    EXPECT_EQ(p, std::make_pair(4, std::string("new")));
}

TEST(Unpack, RecordsAreTolerant) {
    Reading r;
    // The list ends after the timestamp; the members without a child keep their defaults.
    Unpack(List({I64({5})}), r);
    EXPECT_EQ(r.timestamp, 5);
    EXPECT_EQ(r.label, "unset");

    // An empty vector read as a single value is dropped; the next member is still read.
    Reading r2;
    Unpack(List({I64({6}), Str({}), I32({1, 2})}), r2);
    EXPECT_EQ(r2.timestamp, 6);
    EXPECT_EQ(r2.label, "unset");
    EXPECT_EQ(r2.values, (std::vector<int>{1, 2}));

    // A wrong kind is not dropped.
    Reading r3;
    // The timestamp is a long long and needs an int64 node; an int32 node is not widened.
    EXPECT_THROW(Unpack(List({I32({6})}), r3), std::bad_cast);
    EXPECT_THROW(Unpack(I64({6}), r3), std::bad_cast);

    Reading original{9, "x", {3}};
    Reading back;
    // The round trip goes through bytes, so it also covers Serialize and Deserialize, not just the
    // tree.
    Unpack(Deserialize(Serialize(Pack(original))), back);
    EXPECT_EQ(back.timestamp, 9);
    EXPECT_EQ(back.label, "x");
    EXPECT_EQ(back.values, std::vector<int>{3});
}

TEST(Unpack, VectorOfRecordsKeepsElementsBeforeAFailureInsideARecord) {
    // The second tuple lacks a member: the elements appended before it stay, and the record goes on.
    struct Holder {
        std::vector<std::tuple<int, int>> pairs;
        int after = 0;
        static constexpr auto fields() { return std::make_tuple(&Holder::pairs, &Holder::after); }
    } h;
    // The pair (1, 2) is appended, then the list holding only 3 raises out_of_range. The record
    // drops that error as it would for an absent member and goes on to read 8.
    Unpack(List({List({List({I32({1}), I32({2})}), List({I32({3})})}), I32({8})}), h);
    ASSERT_EQ(h.pairs.size(), 1u);
    EXPECT_EQ(h.pairs[0], std::make_tuple(1, 2));
    EXPECT_EQ(h.after, 8);

    History history;
    // Here the elements are records, so the first one, lacking a label, is still accepted and both
    // are kept.
    Unpack(List({List({List({I64({1})}), List({I64({2}), Str({"b"})})}), I32({2})}), history);
    ASSERT_EQ(history.readings.size(), 2u);
    EXPECT_EQ(history.readings[1].label, "b");
    EXPECT_EQ(history.count, 2);
}

TEST(Unpack, Maps) {
    std::map<int, long long> m;
    // A map is a list of two nodes, the keys and the values, matched by position: 64 goes with 10
    // and 128 with 3.
    Unpack(List({I32({64, 128}), I64({10, 3})}), m);
    EXPECT_EQ(m, (std::map<int, long long>{{64, 10}, {128, 3}}));

    std::map<int, long long> dup;
    // For a repeated key the later value wins.
    Unpack(List({I32({1, 1}), I64({10, 20})}), dup);
    EXPECT_EQ(dup, (std::map<int, long long>{{1, 20}}));

    std::map<int, long long> bad;
    try {
        Unpack(List({I32({1, 2}), I64({10})}), bad);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Deserialization failed for std::map: number of keys != number of values.");
    }
    // With two keys and one value, not even the pair that matches is stored.
    EXPECT_TRUE(bad.empty());

    std::map<std::string, int> round{{"a", 1}, {"b", 2}};
    std::map<std::string, int> back;
    Unpack(Pack(round), back);
    EXPECT_EQ(back, round);
}

TEST(Unpack, SharesNodes) {
    RecursiveAttribute node = Str({"x"});
    RecursiveAttribute target;
    Unpack(node, target);
    // Equal addresses prove that both trees refer to the same node; a copy would hold equal
    // strings at another address.
    EXPECT_EQ(&target.getVector<std::string>(), &node.getVector<std::string>());
}
