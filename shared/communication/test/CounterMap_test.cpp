/*
 * Tests two counter maps, StaticMap with a fixed capacity and FastMap that grows, along with
 * StaticVector and the wire form of the maps: two parallel lists, keys and values. Nodes are built
 * by hand, unpacked and often compared entry by entry, so order counts as well as content. Much of
 * the code is about failure: too many entries raise std::out_of_range when unpacked but
 * std::runtime_error when a map is built or extended, and a rejected map node leaves its target as
 * it was.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "Quorvane/Communication/FastMap.h"
#include "Quorvane/Communication/StaticMap.h"
#include "Quorvane/RPC/Pack.h"

namespace {

using Quorvane::Communication::FastMap;
using Quorvane::Communication::StaticMap;
using Quorvane::Communication::StaticVector;
using Quorvane::RPC::Pack;
using Quorvane::RPC::RecursiveAttribute;
using Quorvane::RPC::Unpack;

// Only three counters have names; where a test needs more keys it casts plain numbers, so code
// under test meets values without an enumerator.
enum class Counter : int { Packets = 100, Bytes = 110, Timestamp = 120 };

using Map16 = StaticMap<Counter, long long, 16>;

// The lengths are not compared here, so the same helper can also build the mismatched nodes that
// unpacking must reject.
RecursiveAttribute MapNode(std::vector<int> keys, std::vector<long long> values) {
    return RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(std::move(keys)),
                                                              RecursiveAttribute(std::move(values))});
}

// n consecutive counter numbers from 100, each with the value 1000 + its position.
RecursiveAttribute SequentialMapNode(int n) {
    std::vector<int> keys;
    std::vector<long long> values;
    for (int i = 0; i < n; ++i) {
        keys.push_back(100 + i);
        values.push_back(1000 + i);
    }
    return MapNode(keys, values);
}

// Uses the same keys as SequentialMapNode, but the values count from 0: key 114 holds 14 here and
// 1014 there.
std::map<Counter, long long> SequentialStdMap(int n) {
    std::map<Counter, long long> m;
    for (int i = 0; i < n; ++i) m[static_cast<Counter>(100 + i)] = i;
    return m;
}

// Copies the entries in iteration order into a vector, so that an expectation checks the order too
// and prints plain numbers.
template <class M> std::vector<std::pair<int, long long>> Entries(const M& m) {
    std::vector<std::pair<int, long long>> out;
    for (auto [key, value] : m) out.emplace_back(static_cast<int>(key), value);
    return out;
}

// std::out_of_range derives from std::logic_error, not std::runtime_error, so it needs a handler
// of its own, and the prefix lets a test tell the two apart. An exception of another type passes
// through and fails the test.
template <class F> std::string RuntimeErrorText(F&& f) {
    try {
        f();
    } catch (const std::out_of_range& e) {
        return std::string("out_of_range: ") + e.what();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

// A reading as the result records carry it: a map between other members.
struct Reading {
    long long timestamp = 0;
    Map16 counters;
    std::string label = "unset";
    static constexpr auto fields() { return std::make_tuple(&Reading::timestamp, &Reading::counters, &Reading::label); }
};

struct ReadingHistory {
    long long timestamp = 0;
    std::vector<Map16> interval;
    static constexpr auto fields() { return std::make_tuple(&ReadingHistory::timestamp, &ReadingHistory::interval); }
};

// The keys arrive as 110, 100, so a map that sorted them would fail both here and when packed
// again.
TEST(StaticMapTest, UnpacksEntriesInWireOrderAndPacksThemBack) {
    const RecursiveAttribute node = MapNode({110, 100}, {7, 5});
    Map16 m;
    Unpack(node, m);
    EXPECT_EQ(Entries(m), (std::vector<std::pair<int, long long>>{{110, 7}, {100, 5}}));
    EXPECT_EQ(m[Counter::Bytes], 7);
    EXPECT_EQ(m.size(), 2u);

    const RecursiveAttribute packed = Pack(m);
    const auto& children = packed.getVector<RecursiveAttribute>();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].getVector<int>(), (std::vector<int>{110, 100}));
    EXPECT_EQ(children[1].getVector<long long>(), (std::vector<long long>{7, 5}));
}

TEST(StaticMapTest, AcceptsLongValues) {
    StaticMap<Counter, long, 16> m;
    // The value does not fit in 32 bits, so a narrowing step on the way in or out would change it.
    Unpack(MapNode({100}, {-9000000000LL}), m);
    EXPECT_EQ(m.at(Counter::Packets), -9000000000L);
    EXPECT_EQ(Pack(m).getVector<RecursiveAttribute>()[1].getVector<long long>(),
              std::vector<long long>{-9000000000LL});
}

// Tries exactly N entries and then N + 1. For N = 16 the last key that fits is 115 with the value
// 1015; key 116 is one too many.
template <std::size_t N> void ExpectCapacityOnUnpack() {
    StaticMap<Counter, long long, N> full;
    Unpack(SequentialMapNode(N), full);
    EXPECT_EQ(full.size(), N);
    EXPECT_EQ(full.at(static_cast<Counter>(100 + N - 1)), static_cast<long long>(1000 + N - 1));

    StaticMap<Counter, long long, N> over;
    EXPECT_EQ(RuntimeErrorText([&] { Unpack(SequentialMapNode(N + 1), over); }),
              "out_of_range: StaticVector::assign: given range exceeds capacity.")
        << "capacity " << N;
    // Read as a reply, it is the plain std::out_of_range.
    try {
        Quorvane::RPC::UnpackingReply([&] { Unpack(SequentialMapNode(N + 1), over); });
        ADD_FAILURE() << "capacity " << N << ": accepted";
    } catch (const std::exception& e) {
        // typeid compares the exact type of the thrown object. A class derived from
        // std::out_of_range would satisfy EXPECT_THROW but not this line.
        EXPECT_EQ(typeid(e), typeid(std::out_of_range)) << "capacity " << N;
    }
    // Both failed attempts used the same map, and neither left any of its 17 or 29 entries behind.
    EXPECT_EQ(over.size(), 0u);
}

TEST(StaticMapTest, UnpackingMoreEntriesThanTheCapacityFails) {
    ExpectCapacityOnUnpack<16>();
    ExpectCapacityOnUnpack<28>();
}

TEST(StaticMapTest, OverfullMapFailsTheWholeRecord) {
    const RecursiveAttribute overfull(std::vector<RecursiveAttribute>{
        RecursiveAttribute(std::vector<long long>{9}), SequentialMapNode(17),
        RecursiveAttribute(std::vector<std::string>{"port 1"})});
    Reading reading;
    EXPECT_EQ(RuntimeErrorText([&] { Unpack(overfull, reading); }),
              "out_of_range: StaticVector::assign: given range exceeds capacity.");
    EXPECT_EQ(reading.label, "unset") << "unpacking stops at the overfull map";

    // The overfull map is the second of the interval; the three entries that fit before it do not
    // save the record.
    const RecursiveAttribute history(std::vector<RecursiveAttribute>{
        RecursiveAttribute(std::vector<long long>{9}),
        RecursiveAttribute(std::vector<RecursiveAttribute>{SequentialMapNode(3), SequentialMapNode(17)})});
    ReadingHistory h;
    EXPECT_THROW(Unpack(history, h), std::out_of_range);

    // One entry fewer than the failing record: 16 fits exactly, so unpacking goes on to the label
    // after the map.
    const RecursiveAttribute fitting(std::vector<RecursiveAttribute>{
        RecursiveAttribute(std::vector<long long>{9}), SequentialMapNode(16),
        RecursiveAttribute(std::vector<std::string>{"port 1"})});
    Reading ok;
    Unpack(fitting, ok);
    EXPECT_EQ(ok.timestamp, 9);
    EXPECT_EQ(ok.counters.size(), 16u);
    EXPECT_EQ(ok.label, "port 1");
}

// Malformed map nodes are rejected the same way by both map types.
struct MalformedCase {
    const char* name;
    RecursiveAttribute node;
    // A reference is enough because type_info objects live until the program ends.
    const std::type_info& error;
};

// Each error type marks a different check: unequal lengths give runtime_error, an absent second
// child out_of_range, and a node of the wrong kind bad_cast, with no conversion of INT64 keys to
// int.
std::vector<MalformedCase> MalformedCases() {
    return {
        {"more keys than values", MapNode({100, 110}, {5}), typeid(std::runtime_error)},
        {"more values than keys", MapNode({100}, {5, 7}), typeid(std::runtime_error)},
        {"no values", RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(std::vector<int>{100})}),
         typeid(std::out_of_range)},
        {"keys as INT64",
         RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(std::vector<long long>{100}),
                                                            RecursiveAttribute(std::vector<long long>{5})}),
         typeid(std::bad_cast)},
        {"not a list", RecursiveAttribute(std::vector<int>{100, 5}), typeid(std::bad_cast)},
    };
}

template <class M> void ExpectMalformedRejected() {
    for (const MalformedCase& c : MalformedCases()) {
        M m;
        // The entry 120 = 42 is there before unpacking, so the last expectation notices both a
        // cleared target and a partly filled one.
        m[Counter::Timestamp] = 42;
        try {
            Unpack(c.node, m);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::exception& e) {
            EXPECT_EQ(typeid(e), c.error) << c.name << ": " << e.what();
        }
        EXPECT_EQ(Entries(m), (std::vector<std::pair<int, long long>>{{120, 42}})) << c.name << ": target changed";
    }
}

TEST(StaticMapTest, RejectsMalformedNodes) { ExpectMalformedRejected<Map16>(); }
TEST(FastMapTest, RejectsMalformedNodes) { ExpectMalformedRejected<FastMap<Counter, long long>>(); }

TEST(StaticMapTest, MismatchedListsFailAsAnyMapOfTheWireDoes) {
    Map16 m;
    EXPECT_EQ(RuntimeErrorText([&] { Unpack(MapNode({100, 110}, {5}), m); }),
              "Deserialization failed for std::map: number of keys != number of values.");
    FastMap<Counter, long long> f;
    EXPECT_EQ(RuntimeErrorText([&] { Unpack(MapNode({100, 110}, {5}), f); }),
              "Deserialization failed for std::map: number of keys != number of values.");
}

// The entries are written out of order because std::map sorts them before the copy. The message
// for 17 entries has no out_of_range prefix, so this overflow is a std::runtime_error, unlike the
// one when unpacking.
TEST(StaticMapTest, BuildsFromStdMapInAscendingKeyOrderUpToItsCapacity) {
    Map16 m(std::map<Counter, long long>{{Counter::Timestamp, 3}, {Counter::Packets, 1}, {Counter::Bytes, 2}});
    EXPECT_EQ(Entries(m), (std::vector<std::pair<int, long long>>{{100, 1}, {110, 2}, {120, 3}}));

    EXPECT_EQ(Map16(SequentialStdMap(16)).size(), 16u);
    EXPECT_EQ(RuntimeErrorText([] { Map16 over(SequentialStdMap(17)); }), "StaticVector Capacity exceeded.");
}

// Starts with keys 100 to 114, one short of full. Writing to 100 reuses its entry, reading 500
// adds the sixteenth with the value 0 at index 15, and 501 then finds no room.
TEST(StaticMapTest, IndexingAppendsMissingKeysUntilFull) {
    Map16 m(SequentialStdMap(15));
    m[Counter::Packets] = 77;
    EXPECT_EQ(m.at(Counter::Packets), 77);

    const Counter fresh = static_cast<Counter>(500);
    EXPECT_EQ(m[fresh], 0);
    ASSERT_EQ(m.size(), 16u);
    EXPECT_EQ(static_cast<int>(m.keys()[15]), 500);

    // The copy is taken when the map is full, to prove that the refused key changes nothing.
    const Map16 before = m;
    EXPECT_EQ(RuntimeErrorText([&] { m[static_cast<Counter>(501)]; }), "StaticVector Capacity exceeded.");
    EXPECT_EQ(m, before);
    EXPECT_EQ(m[fresh], 0) << "existing keys stay reachable in a full map";
}

TEST(StaticMapTest, LookupsOfAbsentCounters) {
    const Map16 m{{Counter::Packets, 1}};
    EXPECT_TRUE(m.contains(Counter::Packets));
    EXPECT_FALSE(m.contains(Counter::Bytes));
    // find returns a pointer to compare with nullptr, not an end iterator as in the standard maps.
    EXPECT_EQ(m.find(Counter::Bytes), nullptr);
    EXPECT_THROW(m.at(Counter::Bytes), std::out_of_range);
}

TEST(StaticVectorTest, UnpacksEnumerationsAndKeepsItsContentsOnOverflow) {
    StaticVector<Counter, 2> v;
    Quorvane::Communication::Unpack(RecursiveAttribute(std::vector<int>{110, 100}), v);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], Counter::Bytes);
    EXPECT_EQ(v[1], Counter::Packets);

    // Three elements exceed the capacity of 2. As with the map, unpacking raises std::out_of_range
    // while push_back on the full vector raises std::runtime_error.
    EXPECT_THROW(Unpack(RecursiveAttribute(std::vector<int>{1, 2, 3}), v), std::out_of_range);
    EXPECT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], Counter::Bytes);
    EXPECT_THROW(v.push_back(Counter::Timestamp), std::runtime_error);
}

// The keys fall from 1000 to 961, so finding 1000 at begin() shows insertion order, not sorting.
// Adding 5 to that key changes its value from 0 to 5 and leaves the size at 40.
TEST(FastMapTest, GrowsWithoutLimitInInsertionOrder) {
    FastMap<Counter, long long> m;
    for (int i = 0; i < 40; ++i) m[static_cast<Counter>(1000 - i)] = i;
    m[static_cast<Counter>(1000)] += 5;
    ASSERT_EQ(m.size(), 40u);
    EXPECT_EQ(static_cast<int>(m.begin()->first), 1000);
    EXPECT_EQ(m.begin()->second, 5);
    EXPECT_EQ(m.at(static_cast<Counter>(961)), 39);

    static_assert(std::is_same_v<FastMap<Counter, long long>::const_iterator::First, Counter>);
}

// The long values travel as INT64 and come back as long, with 110 still ahead of 100.
TEST(FastMapTest, RoundTripsThroughItsWireForm) {
    FastMap<Counter, long> m{{Counter::Bytes, 7}, {Counter::Packets, 5}};
    const RecursiveAttribute node = Pack(m);
    const auto& children = node.getVector<RecursiveAttribute>();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].getVector<int>(), (std::vector<int>{110, 100}));
    EXPECT_EQ(children[1].getVector<long long>(), (std::vector<long long>{7, 5}));

    FastMap<Counter, long> back;
    Unpack(node, back);
    EXPECT_EQ(back, m);
}

}  // namespace
