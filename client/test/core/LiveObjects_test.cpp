// The register of live objects and the leak report at process exit. The report tests run in a
// child process of their own (death-test style), where no other test has left objects behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <typeinfo>

#include "core/ChildObject.h"
#include "core/CountedInstance.h"
#include "core/LeakChecker.h"
#include "support/ObjectTestSupport.h"
#include "session/Zephrodyne.h"

namespace {

using namespace TreeTest;
using API::CountedInstance;

TEST(LiveObjects, TheRegisterKnowsLiveObjectsAndTheirDynamicType) {
    Journal journal;
    const std::size_t before = CountedInstance::LiveCount();
    auto* leaf = new Leaf(nullptr, "leaf", journal);
    Node* asNode = leaf;
    const API::AbstractObject* asObject = leaf;

    EXPECT_EQ(CountedInstance::LiveCount(), before + 1);
    EXPECT_TRUE(CountedInstance::IsLive(asObject));
    EXPECT_EQ(CountedInstance::LiveType(leaf), &typeid(Leaf));
    // The dynamic type decides, not the type of the pointer asked with.
    EXPECT_EQ(CountedInstance::LiveAs<Leaf>(asNode), leaf);
    EXPECT_EQ(CountedInstance::LiveAs<API::AbstractObject>(asNode), asObject);
    EXPECT_EQ(CountedInstance::LiveAs<API::Zephrodyne>(asNode), nullptr);

    delete leaf;
    EXPECT_EQ(CountedInstance::LiveCount(), before);
    EXPECT_FALSE(CountedInstance::IsLive(asObject));
    EXPECT_EQ(CountedInstance::LiveType(asObject), nullptr);
    // A dangling pointer is answered from the register alone.
    EXPECT_EQ(CountedInstance::LiveAs<Leaf>(asNode), nullptr);
    EXPECT_EQ(CountedInstance::LiveAs<Leaf>(static_cast<Node*>(nullptr)), nullptr);
    EXPECT_FALSE(CountedInstance::IsLive(nullptr));
}

TEST(LiveObjects, AnObjectInTheMemoryOfADeadOneHasANewSerial) {
    Journal journal;
    // Placement into one buffer: the second object surely takes the first one's address.
    alignas(Leaf) unsigned char memory[sizeof(Leaf)];
    auto* first = new (memory) Leaf(nullptr, "first", journal);
    const std::uint64_t old = first->InstanceSerial();
    EXPECT_NE(old, 0u);
    EXPECT_TRUE(CountedInstance::IsLiveSerial(old));
    // A death is counted once; a birth is not.
    const std::uint64_t departures = CountedInstance::Departures();
    first->~Leaf();
    EXPECT_FALSE(CountedInstance::IsLiveSerial(old));
    EXPECT_EQ(CountedInstance::Departures(), departures + 1);

    auto* second = new (memory) Leaf(nullptr, "second", journal);
    EXPECT_EQ(CountedInstance::Departures(), departures + 1);
    EXPECT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_TRUE(CountedInstance::IsLive(second));
    EXPECT_GT(second->InstanceSerial(), old);
    EXPECT_FALSE(CountedInstance::IsLiveSerial(old));
    EXPECT_TRUE(CountedInstance::IsLiveSerial(second->InstanceSerial()));
    second->~Leaf();
    EXPECT_FALSE(CountedInstance::IsLiveSerial(0));
}

const API::CountedInstance* gLastDeath = nullptr;
bool gDiedInRegister = false;
int gDeaths = 0;

void NoteDeath(const API::CountedInstance* dying) {
    ++gDeaths;
    gLastDeath = dying;
    gDiedInRegister = API::CountedInstance::IsLive(dying);
}

TEST(LiveObjects, DeathWatchersHearOfEveryDeathWhileTheObjectIsStillRegistered) {
    Journal journal;
    CountedInstance::AddDeathWatcher(&NoteDeath);
    CountedInstance::AddDeathWatcher(&NoteDeath);  // once only
    auto* leaf = new Leaf(nullptr, "leaf", journal);
    const API::CountedInstance* counted = leaf;
    delete leaf;
    EXPECT_EQ(gDeaths, 1);
    EXPECT_EQ(gLastDeath, counted);
    EXPECT_TRUE(gDiedInRegister);
    CountedInstance::RemoveDeathWatcher(&NoteDeath);
    gLastDeath = nullptr;
    delete new Leaf(nullptr, "other", journal);
    EXPECT_EQ(gLastDeath, nullptr);
}

class LeakReport : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Storage outside the heap for objects that are meant to stay alive at exit.
alignas(Leaf) unsigned char gLeftOver[2][sizeof(Leaf)];

TEST_F(LeakReport, NothingIsWrittenWhenEveryObjectWasReleased) {
    EXPECT_EXIT(
        {
            Journal journal;
            { API::ChildObject<Node> released(new Node(nullptr, "n", journal)); }
            API::Zephrodyne::InstanceGet();  // the root is released at exit before the report
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^$");
}

TEST_F(LeakReport, ListsTheObjectsAliveAtExitInAddressOrder) {
    EXPECT_EXIT(
        {
            static Journal journal;
            API::Zephrodyne::InstanceGet();
            // The object at the higher address is built first.
            new (gLeftOver[1]) Leaf(nullptr, "late", journal);
            new (gLeftOver[0]) Node(nullptr, "early", journal);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        "^\n\\*\\*\\* Leaks detected! \\*\\*\\*\n0x[0-9a-f]+ TreeTest::Node\n0x[0-9a-f]+ TreeTest::Leaf\n\n$");
}

TEST(LeakReportText, NamesEachObjectsCountedPartAndDynamicType) {
    Journal journal;
    Leaf leaf(nullptr, "leaf", journal);
    std::ostringstream report;
    API::LeakChecker::writeReport(report);
    std::ostringstream line;
    line << "\n" << static_cast<const void*>(static_cast<const CountedInstance*>(&leaf)) << " TreeTest::Leaf\n";
    EXPECT_EQ(report.str().rfind("\n*** Leaks detected! ***\n", 0), 0u);
    EXPECT_NE(report.str().find(line.str()), std::string::npos);
}

}  // namespace
