// The generic helpers that the protocol areas build on: the getter rules of a cached setting,
// enumeration text tables, wire-number mappings, wrapping counter arithmetic and interruptible
// sleeps.

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CachedSetting.h"
#include "core/EnumText.h"
#include "core/Interruption.h"
#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "core/WireEnum.h"
#include "core/WrappingArithmetic.h"

namespace {

using API::CachedSetting;
using API::GetterRule;

// What each rule asks on: two reads of a new setting, a read after a set, a read after a refused
// set (which must keep the value of the accepted one).
template <GetterRule Rule> std::vector<int> Asks(CachedSetting<int, Rule>& setting) {
    // Stands in for the value a server holds. The first two entries of the result are 7 because
    // the getter callback returns this variable.
    int server = 7;
    // Counts real calls of the getter callback. A read answered from the kept value leaves it
    // unchanged, which is how the three rules are told apart.
    int asked = 0;
    std::vector<int> seen;
    const auto read = [&] {
        seen.push_back(setting.get([&] {
            ++asked;
            return server;
        }));
    };
    read();
    read();
    seen.push_back(asked);
    // The setter's callback changes the server as well, so a rule that asks again and a rule that
    // keeps the value both read 3 afterwards. The difference shows in the count alone.
    setting.set(3, [&] { server = 3; });
    read();
    seen.push_back(asked);
    // This callback throws before it changes anything, so the server still holds 3. A setting that
    // stored 9 before running the callback would show 9 in the next read.
    EXPECT_THROW(setting.set(9, [] { throw std::runtime_error("refused"); }), std::runtime_error);
    read();
    seen.push_back(asked);
    return seen;
}

TEST(CachedSettingTest, EachGetterRuleAsksWhenItSays) {
    CachedSetting<int, GetterRule::AskOnce> once;
    CachedSetting<int, GetterRule::AskAlways> always;
    CachedSetting<int, GetterRule::AskWhileUnset> whileUnset;
    // Value read, value read, asks so far; then after the set; then after the refused set.
    EXPECT_EQ(Asks(once), (std::vector<int>{7, 7, 1, 3, 1, 3, 1}));
    // Two asks for the first two reads, a third after the accepted set and a fourth after the
    // refused one.
    EXPECT_EQ(Asks(always), (std::vector<int>{7, 7, 2, 3, 3, 3, 4}));
    // A value obtained by asking does not count as set here, so the second read asks again. After
    // the accepted set the count stays at 2, even past the refused set.
    EXPECT_EQ(Asks(whileUnset), (std::vector<int>{7, 7, 2, 3, 2, 3, 2}));

    // With this rule the value comes from the constructor and get takes no callback, so there is
    // nothing to ask.
    CachedSetting<int, GetterRule::Cache> kept(5);
    EXPECT_EQ(kept.get(), 5);
    EXPECT_THROW(kept.set(6, [] { throw std::runtime_error("refused"); }), std::runtime_error);
    EXPECT_EQ(kept.get(), 5);
    kept.set(6, [] {});
    EXPECT_EQ(kept.get(), 6);
}

TEST(CachedSettingTest, AFailedFirstAskKeepsNothing) {
    CachedSetting<int, GetterRule::AskOnce> once;
    EXPECT_THROW(once.get([]() -> int { throw std::runtime_error("busy"); }), std::runtime_error);
    // The exception must leave the setting unknown. Otherwise the next get would return a value
    // that no callback supplied instead of asking and receiving 4.
    EXPECT_FALSE(once.known());
    EXPECT_EQ(once.get([] { return 4; }), 4);
    // Dropping the value makes even an ask-once setting ask again: the next read gives 8, not the
    // kept 4.
    once.forget();
    EXPECT_EQ(once.get([] { return 8; }), 8);
}

enum class Colour : int { Red = 0, Green = 1, DarkBlue = 2 };
// The numbers differ from those of Colour, so a mapping that merely cast one enumeration to the
// other would fail.
enum class WireColour : int { Red = 10, Green = 20 };

// Replaces the standard parse failure of a table. It receives the refused text and must not
// return, since the table has no value to give back.
[[noreturn]] void RefuseColour(const std::string& text) { throw std::invalid_argument("no colour " + text); }

// The last argument is the prefix put before the refused text in the failure message.
const auto sExact = API::MakeEnumTextTable<Colour>({{Colour::Red, "RED"}, {Colour::Green, "GREEN"}},
                                                   API::EnumTextMatch::Exact, "Colour: ");
// Green is left out on purpose: the tests of values without text depend on this gap.
const auto sLoose = API::MakeEnumTextTable<Colour>({{Colour::Red, "Red"}, {Colour::DarkBlue, "dark-blue"}},
                                                   API::EnumTextMatch::IgnoreCase);
const auto sOwnFailure = API::MakeEnumTextTable<Colour>({{Colour::Red, "red"}}, API::EnumTextMatch::IgnoreCase, "",
                                                        &RefuseColour);

TEST(EnumTextTest, ConvertsParsesAndPrintsByOneTable) {
    EXPECT_EQ(sExact.text(Colour::Green), "GREEN");
    EXPECT_EQ(sExact.parse("RED"), Colour::Red);
    EXPECT_EQ(sLoose.parse("DARK-Blue"), Colour::DarkBlue);
    EXPECT_EQ(sLoose.parse("rED"), Colour::Red);
    std::ostringstream out;
    sLoose.write(out, Colour::DarkBlue);
    EXPECT_EQ(out.str(), "dark-blue");

    struct Refused {
        const char* text;
        const char* message;
    } refused[] = {
        {"red", "Failed to parse enum string: Colour: red"},  // exact: letter case counts
        {" RED", "Failed to parse enum string: Colour:  RED"},
        {"", "Failed to parse enum string: Colour: "},
    };
    // For " RED" the message holds two blanks in a row, one from the prefix and one from the text,
    // which proves that the input is not trimmed.
    for (const Refused& r : refused) {
        try {
            sExact.parse(r.text);
            ADD_FAILURE() << r.text;
        } catch (const API::PrivateExceptions::ParseEnumException& e) {
            EXPECT_EQ(std::string(e.what()), r.message);
        }
    }
    // The table's own handler decides the exception type, so ParseEnumException does not appear
    // here.
    EXPECT_THROW(sOwnFailure.parse("blue"), std::invalid_argument);
}

TEST(EnumTextTest, AValueWithoutTextRaisesAndWritesNothing) {
    std::ostringstream out;
    try {
        sLoose.write(out, Colour::Green);
        ADD_FAILURE();
    } catch (const API::InvalidEnumException<Colour>& e) {
        EXPECT_NE(std::string(e.what()).find("Colour: 1"), std::string::npos) << e.what();
    }
    // The lookup has to fail before anything reaches the stream, or a partial output would remain.
    EXPECT_EQ(out.str(), "");
}

TEST(EnumTextTest, AnOutputThatNeverRaisesNamesAValueWithoutText) {
    std::ostringstream out;
    // The call returns the stream, so further output can be chained to it.
    sLoose.writeOrInvalid(out, Colour::DarkBlue) << ' ';
    sLoose.writeOrInvalid(out, Colour::Green) << ' ';
    // An enumeration with a fixed underlying type can hold any int, so this cast is well defined
    // and -3 arrives unchanged.
    sLoose.writeOrInvalid(out, static_cast<Colour>(-3));
    EXPECT_EQ(out.str(), "dark-blue (Invalid: 1) (Invalid: -3)");
}

TEST(WireEnumTest, MapsBothWaysAndNamesTheWholeNumberOutOfTable) {
    const auto map = API::MakeWireEnumMap<WireColour, Colour>(
        {{WireColour::Red, Colour::Red}, {WireColour::Green, Colour::Green}});
    EXPECT_EQ(map.fromWire(20), Colour::Green);
    EXPECT_EQ(map.fromWire(WireColour::Red), Colour::Red);
    EXPECT_EQ(map.toWire(Colour::Green), WireColour::Green);
    EXPECT_THROW(map.toWire(Colour::DarkBlue), API::InvalidEnumException<Colour>);
    // A 64-bit number whose low 32 bits would be 10 is not 10.
    for (const long long number : {0LL, 15LL, -10LL, (1LL << 32) + 10, std::numeric_limits<long long>::min()}) {
        try {
            map.fromWire(number);
            ADD_FAILURE() << number;
        } catch (const API::InvalidEnumException<WireColour>& e) {
            // The message must show the full 64-bit number, 4294967306 for the fourth input, not
            // the 10 left after narrowing.
            EXPECT_NE(std::string(e.what()).find("WireColour: " + std::to_string(number)), std::string::npos)
                << e.what();
        }
    }
}

TEST(WrappingArithmeticTest, WrapsAtTheLimitsInTwosComplement) {
    constexpr long long max = std::numeric_limits<long long>::max();
    constexpr long long min = std::numeric_limits<long long>::min();
    EXPECT_EQ(API::WrappingAdd(max, 1), min);
    EXPECT_EQ(API::WrappingAdd(min, -1), max);
    // The true sum is 2^64 - 2, which is -2 modulo 2^64.
    EXPECT_EQ(API::WrappingAdd(max, max), -2);
    EXPECT_EQ(API::WrappingSubtract(min, 1), max);
    // The true result 2^63 is one above the maximum and wraps back to the minimum.
    EXPECT_EQ(API::WrappingSubtract(0, min), min);
    EXPECT_EQ(API::WrappingSubtract(900, 300), 600);
}

struct Interrupted {};

TEST(InterruptionTest, ASleepChecksBetweenStepsAndStopsAtTheChecksError) {
    // Static storage lets the check below use the counter without a capture. The reset that
    // follows keeps a repeated run in the same process correct.
    static int checks = 0;
    checks = 0;
    API::SetInterruptionCheck([] {
        if (++checks == 2) throw Interrupted();
    });
    EXPECT_THROW(API::InterruptibleSleep(60LL * 1000000000LL), Interrupted);  // a minute, but not waited
    EXPECT_EQ(checks, 2);
    checks = 0;
    API::InterruptibleSleep(0);
    API::InterruptibleSleep(-5);
    // Zero and negative durations return without running the check even once.
    EXPECT_EQ(checks, 0);
    // Removes the check, which would otherwise stay installed and could throw Interrupted into a
    // later sleep.
    API::SetInterruptionCheck(nullptr);
    API::InterruptibleSleep(1000);
}

}  // namespace
