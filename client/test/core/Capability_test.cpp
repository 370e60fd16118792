// Capabilities built from the vocabulary's records, their strict value getters and updates.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "core/Capability.h"
#include "core/CapabilityValue.h"
#include "core/ChildObject.h"
#include "support/ObjectTestSupport.h"
#include "core/PrivateExceptions.h"

namespace {

using API::Capability;
using API::CapabilityValue;
using API::ChildObject;
using Quorvane::Communication::CapabilityType;
namespace Comm = Quorvane::Communication;

// The whole text is compared at once, which pins the attribute order, the two-blank indent and the
// nested value block together. A true value prints as yes, not as true or 1.
TEST(Capability, DescribesItselfAndItsValue) {
    ChildObject<Capability> ipv4(
        new Capability(nullptr, Comm::Capability<bool>(CapabilityType::IPv4, true, "0.0.0")));
    EXPECT_EQ(ipv4->DescriptionGet(),
              "Capability: {\n"
              "  Description: True when IPv4 traffic is supported\n"
              "  Name: IPv4\n"
              "  Version Added: 0.0.0\n"
              "  Capability.Value: {\n"
              "    Type: Boolean\n"
              "    Value: yes\n"
              "  }\n"
              "}\n");
    EXPECT_EQ(ipv4->TypeGet(), CapabilityType::IPv4);
    EXPECT_EQ(ipv4->ValueGet()->ParentGet(), ipv4.Get());
}

// Runs three getters against each kind of value. Boolean and integer are not symmetric: a boolean
// true also reads as the integer 1, but an integer refuses to be read as a boolean, even when it
// is 0.
TEST(Capability, ValueGettersAreStrictAboutTheType) {
    using Getter = std::function<std::string(const CapabilityValue&)>;
    const Getter boolean = [](const CapabilityValue& v) { return v.BooleanGet() ? "true" : "false"; };
    const Getter integer = [](const CapabilityValue& v) { return std::to_string(v.IntegerGet()); };
    const Getter text = [](const CapabilityValue& v) { return v.StringGet(); };
    // Stands in the result list for a thrown BadCastException, so refusals and returned texts can
    // be compared in one vector of strings.
    const std::string refused = "<BadCastException>";

    struct Case {
        // A factory rather than a finished object, because each ChildObject in the loop must get a
        // pointer of its own to release.
        std::function<Capability*()> make;
        CapabilityValue::Type type;
        // Text expected on the printed Value line. It can differ from what StringGet returns: an
        // empty string prints as (empty) but reads back empty.
        std::string valueAttribute;
        std::vector<std::string> reads;  // boolean, integer, text
    };
    const std::vector<Case> cases = {
        {[] { return new Capability(nullptr, Comm::Capability<bool>(CapabilityType::IPv6, true, "1.0")); },
         CapabilityValue::BOOLEAN, "yes", {"true", "1", refused}},
        {[] { return new Capability(nullptr, Comm::Capability<bool>(CapabilityType::IPv6, false, "1.0")); },
         CapabilityValue::BOOLEAN, "no", {"false", "0", refused}},
        {[] { return new Capability(nullptr, Comm::Capability<long long>(CapabilityType::TxLatency, 0, "1.0")); },
         CapabilityValue::INTEGER, "0", {refused, "0", refused}},
        {[] { return new Capability(nullptr, Comm::Capability<long long>(CapabilityType::TxLatency, -5, "1.0")); },
         CapabilityValue::INTEGER, "-5", {refused, "-5", refused}},
        {[] { return new Capability(nullptr, Comm::Capability<std::string>(CapabilityType::TcpL4S, "", "1.0")); },
         CapabilityValue::STRING, "(empty)", {refused, refused, ""}},
        {[] { return new Capability(nullptr, Comm::Capability<std::string>(CapabilityType::TcpL4S, "on", "1.0")); },
         CapabilityValue::STRING, "on", {refused, refused, "on"}},
    };
    for (const Case& c : cases) {
        ChildObject<Capability> capability(c.make());
        const CapabilityValue& value = *capability->ValueGet();
        EXPECT_EQ(value.TypeGet(), c.type);
        std::vector<std::string> reads;
        // The getters run in the order of the reads column; changing one without the other would
        // compare the wrong pairs.
        for (const Getter& get : {boolean, integer, text}) {
            try {
                reads.push_back(get(value));
            } catch (const API::PrivateExceptions::BadCastException& e) {
                EXPECT_EQ(e.getPublicName(), "TechnicalError");
                reads.push_back(refused);
            }
        }
        EXPECT_EQ(reads, c.reads) << c.valueAttribute;
        // Four blanks place the line one level inside the capability. The closing newline forces a
        // full match: without it an expected -5 would also accept -50.
        EXPECT_NE(capability->DescriptionGet().find("    Value: " + c.valueAttribute + "\n"), std::string::npos)
            << c.valueAttribute;
    }

    ChildObject<Capability> boolean1(
        new Capability(nullptr, Comm::Capability<bool>(CapabilityType::IPv4, true, "0.0.0")));
    try {
        boolean1->ValueGet()->StringGet();
        // Reached when the getter returns normally; without this line a getter that stopped
        // throwing would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const API::PrivateExceptions::BadCastException& e) {
        // The info names the type that was asked for, not the one the value holds.
        EXPECT_EQ(e.getInfo(), "Capability value is not a string!");
    }
    ChildObject<Capability> integer1(
        new Capability(nullptr, Comm::Capability<long long>(CapabilityType::TxLatency, 1, "0.0.0")));
    try {
        integer1->ValueGet()->BooleanGet();
        ADD_FAILURE() << "no error";
    } catch (const API::PrivateExceptions::BadCastException& e) {
        EXPECT_EQ(e.getInfo(), "Capability value is not a boolean!");
    }
}

TEST(Capability, UpdatesChangeContentInPlaceButNeverTypeOrName) {
    ChildObject<Capability> capability(
        new Capability(nullptr, Comm::Capability<long long>(CapabilityType::TxLatency, 0, "1.0")));
    // Taken before the update so that the comparison below shows the same child object is kept: a
    // pointer obtained earlier stays usable and sees the new content.
    CapabilityValue* value = capability->ValueGet();
    Comm::Capability<long long> newer(CapabilityType::TxLatency, 4, "2.0");
    newer.description = "changed";
    capability->Update(newer);
    EXPECT_EQ(capability->ValueGet(), value);
    EXPECT_EQ(value->IntegerGet(), 4);
    EXPECT_EQ(capability->CapabilityDescriptionGet(), "changed");
    EXPECT_EQ(capability->VersionAddedGet(), "2.0");
    EXPECT_EQ(capability->NameGet(), "Tx.Latency");
    EXPECT_EQ(value->TypeGet(), CapabilityValue::INTEGER);

    // A boolean keeps 0 or 1 as its integer; an integer update sets the boolean to value > 0.
    ChildObject<Capability> flag(new Capability(nullptr, Comm::Capability<bool>(CapabilityType::IPv4, false, "1.0")));
    flag->Update(Comm::Capability<bool>(CapabilityType::IPv4, true, "1.0"));
    EXPECT_TRUE(flag->ValueGet()->BooleanGet());
    EXPECT_EQ(flag->ValueGet()->IntegerGet(), 1);
    // -3 tells two rules apart: an ordinary C++ conversion turns a nonzero number into true,
    // whereas the > 0 test gives false. The value remains a BOOLEAN although an integer was
    // written to it.
    flag->ValueGet()->Update(-3LL);
    EXPECT_FALSE(flag->ValueGet()->BooleanGet());
    EXPECT_EQ(flag->ValueGet()->TypeGet(), CapabilityValue::BOOLEAN);

    ChildObject<Capability> text(new Capability(nullptr, Comm::Capability<std::string>(CapabilityType::TcpL4S, "a", "1")));
    text->Update(Comm::Capability<std::string>(CapabilityType::TcpL4S, "b", "1"));
    EXPECT_EQ(text->ValueGet()->StringGet(), "b");
}

// The constructor accepts a type number that has no vocabulary entry. The name falls back to
// UNKNOWN, while the raw number 5 is kept and can still be read.
TEST(Capability, ANumberOutsideTheVocabularyIsNamedUnknown) {
    ChildObject<Capability> capability(
        new Capability(nullptr, Comm::Capability<bool>(static_cast<CapabilityType>(5), true, "1.0")));
    EXPECT_EQ(capability->NameGet(), "UNKNOWN");
    EXPECT_EQ(static_cast<int>(capability->TypeGet()), 5);
}

TEST(Capability, ReleasingACapabilityReleasesItsValueFirst) {
    // Declared before the capability so that it is still capturing when the inner block ends and
    // the objects are finalized.
    TreeTest::LogCapture log;
    // Declared outside the block to outlive the capability. It does not keep its target alive and
    // turns false once the value is gone.
    proxy::Proxy<CapabilityValue> value;
    {
        ChildObject<Capability> capability(
            new Capability(nullptr, Comm::Capability<bool>(CapabilityType::IPv4, true, "1.0")));
        value.reset(capability->ValueGet());
    }
    EXPECT_FALSE(value);
    std::vector<std::string> trace;
    for (const auto& line : log.lines()) trace.push_back(line.second);
    // Compared in full and in order: the capability's line first, then its value's. An extra or
    // missing line fails the test.
    EXPECT_EQ(trace, (std::vector<std::string>{"Finalizing API::ChildObject<API::Capability>*",
                                               "Finalizing API::ChildObject<API::CapabilityValue>*"}));
}

TEST(Capability, TypeTexts) {
    const std::vector<std::pair<CapabilityValue::Type, std::string>> cases = {
        {CapabilityValue::BOOLEAN, "Boolean"}, {CapabilityValue::INTEGER, "Integer"}, {CapabilityValue::STRING, "String"}};
    for (const auto& [type, text] : cases) {
        std::ostringstream out;
        out << type;
        EXPECT_EQ(out.str(), text);
    }
}

}  // namespace
