/*
 * Checks an id that holds a 64-bit integer, a string or nothing: its text, comparison, packing
 * into value-tree nodes and unpacking from them. Packing picks the node's kind from the ids, and
 * the expected bytes pin that choice. Ids of different kinds cannot share one node and are refused
 * with std::bad_cast. Unpacking goes by the node's kind, and a read that fails leaves the target
 * as it was.
 */
#include "Quorvane/RPC/RemoteId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <typeinfo>

#include "TestTrees.h"

using namespace Quorvane::RPC;
using namespace Quorvane::RPC::Testing;

TEST(RemoteId, Text) {
    std::ostringstream os;
    os << RemoteId(42LL) << ' ' << RemoteId(-7LL) << ' ' << RemoteId(std::string("abc")) << ' ' << RemoteId();
    EXPECT_EQ(os.str(), "42 -7 abc RemoteId()");
}

TEST(RemoteId, Kinds) {
    // The integer 5 and the string "5" print alike but are different ids, and no accessor converts
    // one into the other.
    RemoteId i(5LL), s(std::string("5")), e;
    EXPECT_TRUE(i.isInt64());
    EXPECT_FALSE(i.isString());
    EXPECT_TRUE(s.isString());
    EXPECT_FALSE(e.isInt64() || e.isString());
    EXPECT_EQ(i.asInt64(), 5);
    EXPECT_EQ(s.asString(), "5");
    EXPECT_THROW(i.asString(), std::bad_cast);
    EXPECT_THROW(s.asInt64(), std::bad_cast);
    EXPECT_THROW(e.asInt64(), std::bad_cast);
    EXPECT_THROW(e.pack(), std::bad_cast);
    EXPECT_FALSE(i == s);
    EXPECT_TRUE(RemoteId() == RemoteId());
    EXPECT_TRUE(RemoteId(std::string("ab")) == RemoteId(std::string("ab")));
}

TEST(RemoteId, Ordering) {
    // Empty comes first, then strings, then integers. "\xC0" after "ba" shows that bytes compare
    // as unsigned; as signed characters it would come before "b".
    const std::vector<RemoteId> ordered = {RemoteId(), RemoteId(std::string("b")), RemoteId(std::string("ba")),
                                           RemoteId(std::string("\xC0")), RemoteId(-5LL), RemoteId(3LL)};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        for (std::size_t j = 0; j < ordered.size(); ++j) {
            // The pairs with equal indexes check that no id is less than itself, which std::map
            // relies on.
            EXPECT_EQ(ordered[i] < ordered[j], i < j) << ordered[i] << " vs " << ordered[j];
        }
    }
    EXPECT_TRUE(RemoteId(std::string("10")) < RemoteId(2LL));
    std::map<RemoteId, int> byId{{RemoteId(2LL), 1}, {RemoteId(std::string("2")), 2}};
    EXPECT_EQ(byId.size(), 2u);
}

TEST(RemoteId, WireForms) {
    EXPECT_EQ(Hex(Serialize(Pack(RemoteId(7LL)))), "08 03 22 01 07");
    EXPECT_EQ(Hex(Serialize(Pack(RemoteId(std::string("p1"))))), "08 05 32 02 70 31");
    EXPECT_EQ(Hex(Serialize(Pack(std::vector<RemoteId>{1LL, 2LL, 3LL}))), "08 03 22 03 01 02 03");
    // With no id to show a kind, an empty vector becomes an empty INT32 node.
    EXPECT_EQ(Hex(Serialize(Pack(std::vector<RemoteId>{}))), "08 02");
    EXPECT_THROW(Pack(std::vector<RemoteId>{RemoteId(1LL), RemoteId(std::string("abc"))}), std::bad_cast);
    // The port-sized number 1514 is 11 * 128 + 106, so it is written as EA 0B: the low seven bits
    // with the continuation bit, then 11.
    EXPECT_EQ(Hex(Serialize(Pack(std::make_tuple(RemoteId(7LL), 1514)))),
              "08 01 12 05 08 03 22 01 07 12 06 08 02 1A 02 EA 0B");
}

TEST(RemoteId, PackingByReferenceGivesTheSameNodeAndRefusesTheSameIds) {
    const RemoteId a(1LL), b(2LL), s(std::string("p1")), t(std::string("p2")), empty;
    const std::vector<std::vector<RemoteId>> same = {{a, b}, {s, t}, {}, {b}};
    for (const std::vector<RemoteId>& ids : same) {
        // The pointers refer to the ids in the vector, which outlives the call.
        std::vector<const RemoteId*> refs;
        for (const RemoteId& id : ids) refs.push_back(&id);
        EXPECT_EQ(Hex(Serialize(RemoteId::packMany(refs))), Hex(Serialize(RemoteId::packMany(ids))));
    }
    // A mixture is refused in either order, and an empty id even when it stands alone.
    const std::vector<std::vector<const RemoteId*>> refused = {{&a, &s}, {&s, &a}, {&empty}, {&a, &empty}};
    for (const std::vector<const RemoteId*>& refs : refused) EXPECT_THROW(RemoteId::packMany(refs), std::bad_cast);
}

TEST(RemoteId, UnpackOne) {
    RemoteId id(1LL);
    // A node of another kind empties the id instead of throwing.
    Unpack(I32({9}), id);
    EXPECT_TRUE(id.isEmpty());
    // Only the first element is taken; the second is ignored.
    Unpack(Str({"x", "y"}), id);
    EXPECT_EQ(id, RemoteId(std::string("x")));
    Unpack(I64({-4}), id);
    EXPECT_EQ(id, RemoteId(-4LL));
    // A node of the right kind without elements does throw, and the id keeps its value.
    EXPECT_THROW(Unpack(I64({}), id), std::out_of_range);
    EXPECT_EQ(id, RemoteId(-4LL));
}

TEST(RemoteId, UnpackMany) {
    std::vector<RemoteId> ids{RemoteId(1LL)};
    Unpack(I64({}), ids);
    EXPECT_TRUE(ids.empty());
    Unpack(Str({"a", "b"}), ids);
    EXPECT_EQ(ids, (std::vector<RemoteId>{RemoteId(std::string("a")), RemoteId(std::string("b"))}));
    // This is the INT32 node from above, so an empty vector survives the round trip.
    Unpack(Pack(std::vector<RemoteId>{}), ids);
    EXPECT_TRUE(ids.empty());
    Unpack(List({}), ids);
    EXPECT_TRUE(ids.empty());
}
