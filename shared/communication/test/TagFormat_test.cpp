/*
 * Checks how tag records travel as attribute trees: a TagFormat packs into a list of two INT32
 * nodes, type then format, and a TagMetrics into length then alignment. The helpers build such
 * trees by hand and read them back, so packing and unpacking are each checked against literal
 * numbers instead of against each other. The cases go from valid values through refused types to
 * malformed trees, and end with the same records nested in the tuples that the RPC layer handles.
 */
#include "packet/TagFormat.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace {

using Quorvane::RPC::RecursiveAttribute;
using Kind = RecursiveAttribute::Kind;

RecursiveAttribute Ints(std::vector<int> values) { return RecursiveAttribute(std::move(values)); }
RecursiveAttribute List(std::vector<RecursiveAttribute> children) { return RecursiveAttribute(std::move(children)); }
// Gives each number a node of its own: {8, 2} becomes a list of two one-element nodes, whereas
// Ints({8, 2}) is a single node with two elements and no list at all.
RecursiveAttribute ListOfInts(std::vector<int> values) {
    std::vector<RecursiveAttribute> children;
    for (int v : values) children.push_back(Ints({v}));
    return List(std::move(children));
}

// The values of a LIST of single INT32 nodes.
std::vector<int> ReadIntList(const RecursiveAttribute& node) {
    EXPECT_EQ(node.kind(), Kind::LIST);
    std::vector<int> values;
    for (const RecursiveAttribute& child : node.getVector<RecursiveAttribute>()) {
        EXPECT_EQ(child.kind(), Kind::INT32);
        EXPECT_EQ(child.size(), 1u);
        values.push_back(child.get_by_index<int>(0));
    }
    return values;
}

// The cast lets a test build types that Pack refuses, such as 2.
packet::TagFormat Format(unsigned int type, int format) { return {static_cast<packet::TagType>(type), format}; }

TEST(TagFormat, PacksValidTypesAsTwoIntegers) {
    EXPECT_EQ(ReadIntList(packet::Pack(Format(1, packet::TagFormat::SequenceNumber_0_CRC))), (std::vector<int>{1, 1}));
    EXPECT_EQ(ReadIntList(packet::Pack(Format(0, packet::TagFormat::TenNanoseconds))), (std::vector<int>{0, 2}));
    EXPECT_EQ(ReadIntList(packet::Pack(packet::TagFormat{})), (std::vector<int>{0, 0}));
}

TEST(TagFormat, RefusesToPackAnyOtherType) {
    // The large values catch a careless range check: 0xFFFFFFFF and 0x80000000 turn negative as a
    // signed int and would pass "at most 1", and 0x10000 cut to 16 bits would pass as 0.
    for (unsigned int type : {2u, 3u, 0xFFFFFFFFu, 0x80000000u, 0x10000u}) {
        SCOPED_TRACE(type);
        try {
            packet::Pack(Format(type, 0));
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Invalid tag format");
        }
    }
}

TEST(TagFormat, UnpackStoresOnlyValidTypes) {
    const struct {
        std::vector<int> wire;
        unsigned int type;
        int format;
    } cases[] = {
        {{0, 2}, 0, packet::TagFormat::TenNanoseconds},
        {{1, 0}, 1, packet::TagFormat::SequenceNumber_0},
        {{1, 1, 99}, 1, 1},  // further children are ignored
        {{5, 0}, 1, 1},      // invalid types leave the target as it was
        {{2, 2}, 1, 1},
        {{-1, 0}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.wire));
        // The start format 1 differs from the format in each row with a refused type (0, 2 and 0),
        // so storing the format without the type would show.
        packet::TagFormat target = Format(1, 1);
        packet::Unpack(ListOfInts(c.wire), target);
        EXPECT_EQ(static_cast<unsigned int>(target.type), c.type);
        EXPECT_EQ(target.format, c.format);
    }
}

TEST(TagMetrics, PacksAndUnpacksLengthThenAlignment) {
    EXPECT_EQ(ReadIntList(packet::Pack(packet::TagMetrics{8, 1})), (std::vector<int>{8, 1}));

    packet::TagMetrics metrics;
    packet::Unpack(ListOfInts({8, 2, 99}), metrics);
    EXPECT_EQ(metrics.length, 8);
    EXPECT_EQ(metrics.alignment, 2);
}

// Both records are read strictly: a short list, a node of another kind or a non-list fails,
// and the target keeps its value.
TEST(TagRecords, MalformedNodesFail) {
    const RecursiveAttribute shortList = ListOfInts({8});
    // The count is right and the value 1 would fit an int, but the first node holds a long long:
    // the kind must match exactly, with no narrowing.
    const RecursiveAttribute wideValues = List({RecursiveAttribute(std::vector<long long>{1}), Ints({1})});
    const RecursiveAttribute notAList = Ints({1, 1});

    // Neither field starts at 8, so a length stored from the short list before the missing second
    // child is noticed would show below.
    packet::TagMetrics metrics{4, 4};
    EXPECT_THROW(packet::Unpack(shortList, metrics), std::out_of_range);
    EXPECT_THROW(packet::Unpack(wideValues, metrics), std::bad_cast);
    EXPECT_THROW(packet::Unpack(notAList, metrics), std::bad_cast);
    EXPECT_EQ(metrics.length, 4);
    EXPECT_EQ(metrics.alignment, 4);

    packet::TagFormat format = Format(1, 1);
    // The lone 8 is no valid type either, yet this raises instead of being ignored as {5, 0} is: a
    // missing format counts as malformed whatever the type.
    EXPECT_THROW(packet::Unpack(shortList, format), std::out_of_range);
    EXPECT_THROW(packet::Unpack(wideValues, format), std::bad_cast);
    EXPECT_THROW(packet::Unpack(notAList, format), std::bad_cast);
    EXPECT_EQ(format.type, packet::TagType::SequenceNumber);
    EXPECT_EQ(format.format, 1);
}

// Inside command arguments and replies the records follow the same rules.
TEST(TagRecords, GenericPackingUsesTheRecordRules) {
    const RecursiveAttribute args = Quorvane::RPC::Pack(
        std::make_tuple(7LL, Format(1, 0), packet::TagMetrics{8, 1}, packet::TagType::SequenceNumber));
    const std::vector<RecursiveAttribute>& children = args.getVector<RecursiveAttribute>();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0].get_by_index<long long>(0), 7);
    EXPECT_EQ(ReadIntList(children[1]), (std::vector<int>{1, 0}));
    EXPECT_EQ(ReadIntList(children[2]), (std::vector<int>{8, 1}));
    EXPECT_EQ(children[3].kind(), Kind::INT32);
    EXPECT_EQ(children[3].get_by_index<int>(0), 1);

    EXPECT_THROW(Quorvane::RPC::Pack(std::make_tuple(7LL, Format(2, 0))), std::logic_error);

    packet::TagFormat format = Format(1, 1);
    Quorvane::RPC::Unpack(ListOfInts({4, 0}), format);
    EXPECT_EQ(format.type, packet::TagType::SequenceNumber);

    std::tuple<packet::TagMetrics> reply;
    // The reply tuple is a list too, so its one record sits a level deeper, and the record's own
    // error comes through unchanged.
    EXPECT_THROW(Quorvane::RPC::Unpack(List({ListOfInts({8})}), reply), std::out_of_range);
}

}  // namespace
