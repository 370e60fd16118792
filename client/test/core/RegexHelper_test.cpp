/*
 * Checks a wrapper around POSIX regular expressions. The flags passed with the pattern govern
 * matching, and a pattern that does not compile throws from the constructor. matches gives a yes
 * or no, while getMatches returns the whole match and then its groups, up to a slot count.
 */
#include <gtest/gtest.h>

#include <regex.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/RegexHelper.h"

namespace {

using Texts = std::vector<std::string>;

TEST(RegexHelperTest, MatchesWithTheGivenFlags) {
    const RegexHelper caseless("^([0-9]+)(ms|s)$", REG_EXTENDED | REG_ICASE);
    EXPECT_TRUE(caseless.matches("250ms"));
    EXPECT_TRUE(caseless.matches("250MS"));
    EXPECT_FALSE(caseless.matches("250 ms"));
    EXPECT_FALSE(caseless.matches(""));

    const RegexHelper exact("^([0-9]+)(ms|s)$", REG_EXTENDED);
    EXPECT_FALSE(exact.matches("250MS"));
}

TEST(RegexHelperTest, GetMatchesStopsAtTheSlotCountAndAtUnusedGroups) {
    const RegexHelper oneGroup("^([0-9]+)ms$", REG_EXTENDED);
    EXPECT_EQ(oneGroup.getMatches("250ms", 3), (Texts{"250ms", "250"}));
    EXPECT_EQ(oneGroup.getMatches("250ms", 1), (Texts{"250ms"}));
    EXPECT_EQ(oneGroup.getMatches("250ms", 0), Texts{});
    EXPECT_EQ(oneGroup.getMatches("250s", 3), Texts{});

    const RegexHelper optionalGroup("^([a-z]+)(-([0-9]+))?(/([0-9]+))?$", REG_EXTENDED);
    // Groups 2 and 3 take no part in this match, so the list ends after group 1, although the
    // later groups did match "/24" and "24".
    EXPECT_EQ(optionalGroup.getMatches("eth/24", 6), (Texts{"eth/24", "eth"}));
    EXPECT_EQ(optionalGroup.getMatches("eth-1/24", 6), (Texts{"eth-1/24", "eth", "-1", "1", "/24", "24"}));

    const RegexHelper unanchored("[0-9]+", REG_EXTENDED);
    EXPECT_EQ(unanchored.getMatches("ab12cd34", 2), (Texts{"12"}));
}

TEST(RegexHelperTest, ATextIsJudgedWholeAcrossANulByte) {
    using namespace std::string_literals;
    const RegexHelper anchored("^([0-9]+)/([0-9]+)$", REG_EXTENDED);
    // The s suffix keeps the NUL inside the string, giving lengths 6, 10 and 6. Matching that
    // stopped at the NUL would see "10/24" in the first two and accept them.
    for (const std::string& text : {"10/24\0"s, "10/24\0junk"s, "10\0/24"s}) {
        EXPECT_FALSE(anchored.matches(text)) << text.size();
        EXPECT_EQ(anchored.getMatches(text, 3), Texts{}) << text.size();
    }
}

TEST(RegexHelperTest, RefusesAPatternThatDoesNotCompile) {
    try {
        RegexHelper broken("([0-9", REG_EXTENDED);
        ADD_FAILURE() << "compiled";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to compile the regular expression.");
    }
}

}  // namespace
