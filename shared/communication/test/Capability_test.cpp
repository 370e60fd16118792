/*
 * Tests the capability vocabulary and the records built on it, from single names up to the full
 * list a server sends. The first tests check the lookups between numbers and names, the next one
 * construction, and the last ones the wire form, where a record is a list of type, value,
 * description and version and a capability list holds one list per value kind. Small helpers build
 * the nodes by hand, so the expected layout is written out here and not taken from the packing
 * code.
 */
#include "Quorvane/Communication/Capability.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Quorvane::Communication::BaseCapability;
using Quorvane::Communication::Capability;
using Quorvane::Communication::CapabilityList;
using Quorvane::Communication::CapabilityToName;
using Quorvane::Communication::CapabilityType;
using Quorvane::Communication::NameToCapability;
using Quorvane::RPC::RecursiveAttribute;
using Kind = RecursiveAttribute::Kind;

// Makes values that need not have an enumerator, such as 5 or 999, so tests can state what happens
// to numbers outside the vocabulary.
CapabilityType Type(int number) { return static_cast<CapabilityType>(number); }

// A single value is a vector with one element, which is why the tests read it back with
// get_by_index at 0. The width matters: Int32 and Int64 make nodes of different kinds.
RecursiveAttribute Int32(int v) { return RecursiveAttribute(std::vector<int>{v}); }
RecursiveAttribute Int64(long long v) { return RecursiveAttribute(std::vector<long long>{v}); }
RecursiveAttribute Text(const std::string& v) { return RecursiveAttribute(std::vector<std::string>{v}); }
RecursiveAttribute List(std::vector<RecursiveAttribute> children) { return RecursiveAttribute(std::move(children)); }

// Each row is checked in both directions, which also proves the names unique: two numbers sharing
// a name could not both be found again from it.
TEST(CapabilityVocabulary, EveryMemberHasAUniqueNameThatMapsBack) {
    const struct {
        int number;
        const char* name;
    } members[] = {
        {0, "Unknown"},
        {1, "IPv4"},
        {2, "IPv6"},
        {3, "Vlan.Stacking"},
        {100, "Tx.Latency"},
        {101, "Rx.Latency.Basic"},
        {102, "Rx.Latency.Distribution"},
        {103, "Combine.L4Checksum.TxTimestamp"},
        {104, "Rx.Latency.Distribution.OverTime"},
        {110, "Tx.OutOfSequence"},
        {111, "Rx.OutOfSequence.Basic"},
        {120, "Tcp.Restart"},
        {121, "Http.Request.Duration"},
        {122, "Http.Request.Size"},
        {123, "Http.Request.Uri"},
        {124, "Tcp.L4S"},
        {130, "PacketDump"},
        {140, "Monitor.NetworkInfo"},
        {150, "Scenario.Stop"},
        {160, "Scenario.LiveResultUpdates"},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(m.number);
        EXPECT_EQ(CapabilityToName(Type(m.number)), m.name);
        EXPECT_EQ(NameToCapability(m.name), Type(m.number));
    }
}

// The numbers sit in the gaps of the table, many right beside a member: 4 follows 3, 99 precedes
// 100, 105 follows 104. The answer UNKNOWN differs in case from Unknown, the name of member 0.
TEST(CapabilityVocabulary, NumbersOutsideTheVocabularyAreUnknown) {
    for (int number : {-1, 4, 5, 99, 105, 109, 112, 125, 131, 161, 200}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(CapabilityToName(Type(number)), "UNKNOWN");
    }
}

// Wrong case, a trailing space or a mere prefix does not match, and no exception is raised.
// Unknown is thus the answer both for a failed lookup and for the name Unknown itself.
TEST(CapabilityVocabulary, NameLookupIsExact) {
    for (const char* text : {"tx.latency", "TX.LATENCY", "Tx.Latency ", "UNKNOWN", "", "Tx"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(NameToCapability(text), CapabilityType::Unknown);
    }
}

TEST(Capability, ConstructionTakesTheDescriptionFromTheVocabulary) {
    const BaseCapability vlan(CapabilityType::VlanStacking, "1.2.3");
    EXPECT_EQ(vlan.description, "Maximum number of stacked VLANs supported on this Zephrodyne interface");
    EXPECT_EQ(vlan.versionAdded, "1.2.3");

    EXPECT_EQ(BaseCapability(Type(5), "1.0.0").description, "Unknown capability");
    EXPECT_EQ(BaseCapability(CapabilityType::TcpL4S, "1.0.0").description, "True when the device supports L4S flows");

    // Type 5 would get the text "Unknown capability" by itself, so this shows that a given
    // description wins over the vocabulary.
    const BaseCapability explicitText(Type(5), "own text", "2.0.0");
    EXPECT_EQ(explicitText.type, Type(5));
    EXPECT_EQ(explicitText.description, "own text");

    const Capability<long long> stacking(CapabilityType::VlanStacking, 8, "0.9.0");
    EXPECT_EQ(stacking.value, 8);
    EXPECT_EQ(stacking.description, vlan.description);

    const Capability<bool> none;
    EXPECT_EQ(none.type, CapabilityType::Unknown);
    EXPECT_EQ(none.description, "");
    EXPECT_EQ(none.versionAdded, "0.0.0");
    EXPECT_FALSE(none.value);
    EXPECT_EQ(Capability<long long>().value, 0);
    EXPECT_EQ(Capability<std::string>().value, "");
}

TEST(Capability, RecordTravelsAsTypeValueDescriptionVersion) {
    const Capability<bool> ipv6(CapabilityType::IPv6, true, "0.1.0");
    const RecursiveAttribute node = Quorvane::RPC::Pack(ipv6);
    const std::vector<RecursiveAttribute>& children = node.getVector<RecursiveAttribute>();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0].get_by_index<int>(0), 2);
    EXPECT_EQ(children[1].get_by_index<int>(0), 1);
    EXPECT_EQ(children[2].get_by_index<std::string>(0), "True when IPv6 traffic is supported");
    EXPECT_EQ(children[3].get_by_index<std::string>(0), "0.1.0");

    Capability<long long> stacking;
    Quorvane::RPC::Unpack(List({Int32(3), Int64(4), Text("d"), Text("1.2.3")}), stacking);
    EXPECT_EQ(stacking.type, CapabilityType::VlanStacking);
    EXPECT_EQ(stacking.value, 4);
    EXPECT_EQ(stacking.description, "d");
    EXPECT_EQ(stacking.versionAdded, "1.2.3");
}

// Children are matched by position: the first list ends after type and value, so description and
// version keep their defaults. The value 7 shows that a bool does not have to arrive as 1 to be
// true.
TEST(Capability, ShortRecordKeepsDefaultsAndWrongKindFails) {
    Capability<bool> partial;
    Quorvane::RPC::Unpack(List({Int32(100), Int32(7)}), partial);
    EXPECT_EQ(partial.type, CapabilityType::TxLatency);
    EXPECT_TRUE(partial.value);
    EXPECT_EQ(partial.description, "");
    EXPECT_EQ(partial.versionAdded, "0.0.0");

    Capability<std::string> text;
    EXPECT_THROW(Quorvane::RPC::Unpack(List({Int32(1), Int32(1)}), text), std::bad_cast);
    Capability<long long> integer;
    // An INT32 4 is not widened to long long; the value child must already be INT64, as in the
    // test above.
    EXPECT_THROW(Quorvane::RPC::Unpack(List({Int32(3), Int32(4)}), integer), std::bad_cast);
}

TEST(CapabilityList, ReadsThreeKindsInServerOrderAndToleratesMissingKinds) {
    const RecursiveAttribute booleans = List({
        List({Int32(1), Int32(1), Text("a"), Text("1.0.0")}),
        List({Int32(160), Int32(0), Text("b"), Text("2.0.0")}),
    });
    const RecursiveAttribute integers = List({List({Int32(3), Int64(2)})});
    // Holds only type and value, so it also covers a short record nested in a list.
    const RecursiveAttribute strings = List({List({Int32(999), Text("value")})});

    CapabilityList full;
    Quorvane::RPC::Unpack(List({booleans, integers, strings}), full);
    ASSERT_EQ(full.booleans.size(), 2u);
    EXPECT_EQ(full.booleans[0].type, CapabilityType::IPv4);
    EXPECT_TRUE(full.booleans[0].value);
    EXPECT_EQ(full.booleans[1].type, CapabilityType::ScenarioLiveResultUpdates);
    EXPECT_FALSE(full.booleans[1].value);
    ASSERT_EQ(full.integers.size(), 1u);
    EXPECT_EQ(full.integers[0].value, 2);
    ASSERT_EQ(full.strings.size(), 1u);
    EXPECT_EQ(full.strings[0].type, Type(999));  // numbers outside the vocabulary are kept
    EXPECT_EQ(full.strings[0].value, "value");

    CapabilityList partial;
    Quorvane::RPC::Unpack(List({booleans}), partial);
    EXPECT_EQ(partial.booleans.size(), 2u);
    EXPECT_TRUE(partial.integers.empty());
    EXPECT_TRUE(partial.strings.empty());

    // Packing gives the same layout back.
    const RecursiveAttribute packed = Quorvane::RPC::Pack(full);
    const std::vector<RecursiveAttribute>& kinds = packed.getVector<RecursiveAttribute>();
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0].size(), 2u);
    // Index 1 of a record is its value. The kind there must be INT64, since an INT32 would be
    // refused when read back into a long long.
    EXPECT_EQ(kinds[1].getVector<RecursiveAttribute>()[0].getVector<RecursiveAttribute>()[1].kind(), Kind::INT64);
    EXPECT_EQ(kinds[2].getVector<RecursiveAttribute>()[0].getVector<RecursiveAttribute>()[1].kind(), Kind::STRING);
}

}  // namespace
