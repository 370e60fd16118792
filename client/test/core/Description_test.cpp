// Attributes and printed descriptions.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "core/Duration.h"
#include "core/MessageTable.h"
#include "support/ObjectTestSupport.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "Quorvane/Communication/Exception.h"
#include "Quorvane/RPC/Errors.h"
#include "results/ResultDataType.h"

namespace {

using namespace TreeTest;
using API::ChildObject;

// An object whose attributes the test sets; it counts its refreshes.
class Described : public Node {
public:
    using Node::Node;
    // Counts before it throws, so a failed refresh is counted as well.
    void RefreshImpl() override {
        ++refreshes;
        if (failRefresh) throw std::runtime_error("refresh failed");
    }
    void Set(const std::string& name, std::function<std::string()> getter) {
        RegisterAttributeImpl(name, std::move(getter));
    }
    int refreshes = 0;
    bool failRefresh = false;

    std::vector<long long> Numbers() const { return numbers; }
    std::vector<std::string> Words() const { return {}; }
    // In binary floating point the sum is slightly more than 0.3; the expected text 0.3 shows that
    // numbers print rounded, not with all their digits.
    double Ratio() const { return 0.1 + 0.2; }
    const std::string& Label() const { return label; }
    API::ResultDataType Kind() const { return API::Interval; }
    API::Duration Wait() const { return API::Duration(1500); }
    std::vector<long long> numbers{1, 2, 3};
    std::string label = "lbl";
};

TEST(Description, AnObjectWithoutAttributesOrChildrenIsTwoLines) {
    Journal journal;
    ChildObject<Described> object(new Described(nullptr, "Bare", journal));
    EXPECT_EQ(object->DescriptionGet(), "Bare: {\n}\n");
}

// Registers in a mixed order to show that the output follows the names instead. Names compare by
// byte and uppercase letters precede lowercase ones, so lower comes last, after Words. The getters
// return different types to exercise the conversion to text: a list is joined with commas, and an
// empty list prints as (empty), just as an empty string does.
TEST(Description, AttributesPrintInByteOrderOfTheirNamesWithTheTextOfTheirValues) {
    Journal journal;
    ChildObject<Described> object(new Described(nullptr, "Object", journal));
    object->RegisterAttribute("Version Added", &Described::Label);
    object->RegisterAttribute("Name", &Described::Numbers);
    object->RegisterAttribute("Description", &Described::Ratio);
    object->RegisterAttribute("lower", &Described::Kind);
    object->RegisterAttribute("Words", &Described::Words);
    object->RegisterAttribute("Wait", &Described::Wait);
    object->Set("Empty", [] { return std::string(); });
    object->Set("Replaced", [] { return std::string("first"); });
    object->Set("Replaced", [] { return std::string("second"); });
    EXPECT_EQ(object->DescriptionGet(),
              "Object: {\n"
              "  Description: 0.3\n"
              "  Empty: (empty)\n"
              "  Name: 1, 2, 3\n"
              "  Replaced: second\n"
              "  Version Added: lbl\n"
              "  Wait: " + API::Duration(1500).toString() + "\n"
              "  Words: (empty)\n"
              "  lower: Interval\n"
              "}\n");

    object->UnregisterAttribute("Replaced");
    // Removing a name that was never registered must do nothing; a throw here would end the test.
    object->UnregisterAttribute("absent");
    EXPECT_EQ(object->GetAttributeGetters().count("Replaced"), 0u);
}

// A class's attributes, made when they are first needed.
class WithOwnAttributes : public Described {
public:
    using Described::Described;
    // Runs when the attributes are first needed. The registrations made in here do not start it
    // again, as made stays at 1. The call to the base at the end adds whatever the base class
    // registers.
    void RegisterAttributes() override {
        ++made;
        RegisterAttribute("Label", &Described::Label);
        RegisterAttributeImpl("Shared", [] { return std::string("class"); });
        Described::RegisterAttributes();
    }
    int made = 0;
};

TEST(Description, AClassMakesItsAttributesOnceWhenFirstNeededAndLaterRegistrationsWin) {
    Journal journal;
    ChildObject<WithOwnAttributes> untouched(new WithOwnAttributes(nullptr, "Untouched", journal));
    EXPECT_EQ(untouched->made, 0);  // an object that is never described holds none

    ChildObject<WithOwnAttributes> object(new WithOwnAttributes(nullptr, "Object", journal));
    // Set first triggers the class's own registration, which stores "class" under Shared, and then
    // puts its getter in that place. In the opposite order the class's text would overwrite the
    // one set on the object.
    object->Set("Shared", [] { return std::string("object"); });  // the class's come first
    EXPECT_EQ(object->made, 1);
    EXPECT_EQ(object->DescriptionGet(), "Object: {\n  Label: lbl\n  Shared: object\n}\n");
    // The removal lasts because the class's registration is not run a second time; otherwise Label
    // would be back in the next description.
    object->UnregisterAttribute("Label");
    EXPECT_EQ(object->DescriptionGet(), "Object: {\n  Shared: object\n}\n");
    EXPECT_EQ(object->made, 1);

    ChildObject<WithOwnAttributes> printed(new WithOwnAttributes(nullptr, "Printed", journal));
    EXPECT_EQ(printed->DescriptionGet(), "Printed: {\n  Label: lbl\n  Shared: class\n}\n");
    EXPECT_EQ(printed->GetAttributeGetters().size(), 2u);
    EXPECT_EQ(printed->made, 1);
}

// Shows three outcomes: an unavailable counter becomes (unavailable), the other API, Communication
// and RPC exceptions show their message table text after Error, and a plain standard exception
// shows its what() text.
TEST(Description, AFailingGetterShowsItsErrorAndPrintingGoesOn) {
    struct Case {
        std::string name;
        std::function<std::string()> getter;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"a", [] () -> std::string { throw API::PrivateExceptions::CounterUnavailable("RxFrames"); }, "(unavailable)"},
        {"b", [] () -> std::string { throw API::PrivateExceptions::Layer2NotSet(); },
         "(Error: " + API::GetErrorMessage("Layer2NotSet", "") + ")"},
        {"c", [] () -> std::string { throw API::UnsupportedFeature("IPv6"); },
         "(Error: " + API::GetErrorMessage("UnsupportedFeature", "IPv6") + ")"},
        {"d", [] () -> std::string { throw Quorvane::Communication::DHCPFailed("no lease"); },
         "(Error: " + API::GetErrorMessage("DHCPFailed", "no lease") + ")"},
        {"e", [] () -> std::string { throw Quorvane::RPC::UnknownCommand("Port.Get"); },
         "(Error: " + API::GetErrorMessage("UnknownCommand", "Port.Get") + ")"},
        {"f", [] () -> std::string { throw std::out_of_range("index 4"); }, "(Caught exception: index 4)"},
    };
    Journal journal;
    ChildObject<Described> object(new Described(nullptr, "Failing", journal));
    std::string expected = "Failing: {\n";
    for (const Case& c : cases) {
        // The names a to f are already in byte order, so the expected text can be built in the
        // same pass that registers the getters.
        object->Set(c.name, c.getter);
        expected += "  " + c.name + ": " + c.shown + "\n";
    }
    expected += "}\n";
    EXPECT_EQ(object->DescriptionGet(), expected);

    // Anything that is not a standard exception leaves the description.
    object->Set("g", []() -> std::string { throw 1; });
    EXPECT_THROW(object->DescriptionGet(), int);
}

// Registering the foreign getter succeeds; the mismatch shows up when the description is printed.
// std::bad_cast is a standard exception, so it is reported like that of any other failing getter.
TEST(Description, AnAttributeOfAnotherClassRaisesBadCastWhenPrinted) {
    Journal journal;
    ChildObject<Node> other(new Node(nullptr, "Other", journal));
    other->RegisterAttribute("Label", &Described::Label);
    EXPECT_EQ(other->DescriptionGet(), "Other: {\n  Label: (Caught exception: std::bad_cast)\n}\n");
}

TEST(Description, ChildrenNestTwoBlanksDeeperPerLevel) {
    Journal journal;
    ChildObject<Described> root(new Described(nullptr, "Root", journal));
    // Owns the three descendants, while their place in the tree comes from the parent given to
    // each constructor. Being declared after root, it is destroyed first, so the descendants go
    // before root does.
    API::ChildObjects<Described> owned;
    Described* child = owned.Add(new Described(root.Get(), "Child", journal));
    Described* grandchild = owned.Add(new Described(child, "Grandchild", journal));
    Described* hidden = owned.Add(new Described(root.Get(), "Hidden", journal));
    // Takes the object out of the tree but not out of owned, so the pointer stays valid and its
    // refresh count can be read below.
    root->UnregisterChild(hidden);
    root->Set("r", [] { return std::string("1"); });
    grandchild->Set("g", [] { return std::string("2"); });

    // Attributes print before children, and each level adds two blanks: g lies inside three
    // objects, so it is indented by six. Child has no attributes but still prints its name and
    // braces.
    const std::string expected =
        "Root: {\n"
        "  r: 1\n"
        "  Child: {\n"
        "    Grandchild: {\n"
        "      g: 2\n"
        "    }\n"
        "  }\n"
        "}\n";
    EXPECT_EQ(root->DescriptionGet(), expected);
    // Every format value gives the plain text; the subtree was refreshed first each time.
    EXPECT_EQ(root->DescriptionGet(static_cast<API::DescriptionFormat>(5)), expected);
    EXPECT_EQ(grandchild->refreshes, 2);
    EXPECT_EQ(hidden->refreshes, 0);

    // Unlike a failing getter, a failing refresh is not turned into text: the exception leaves the
    // call on root even though a child threw it.
    child->failRefresh = true;
    EXPECT_THROW(root->DescriptionGet(), std::runtime_error);
}

}  // namespace
