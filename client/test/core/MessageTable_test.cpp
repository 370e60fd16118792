/*
 * Checks the table of error texts and the rules that turn a key and an optional detail into a
 * message. The first test sorts the rows by where their %s stands; the next formats examples of
 * those shapes, and of keys without a row, through the two-argument GetErrorMessage. The
 * one-argument form gives the template unfilled, and ErrorMessageHasArgument examines such a text.
 * The last test formats messages while a child process is exiting.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/MessageTable.h"

namespace {

// The shape of a row decides what becomes of the info text. The counts 21, 45 and 9 add up to the
// 75 rows, so adding a row or moving a placeholder means changing them here.
TEST(MessageTable, HasSeventyFiveRowsOfThreeShapes) {
    const auto table = API::Detail::GenerateErrorMessages();
    ASSERT_EQ(table.size(), 75u);

    int withoutPlaceholder = 0;
    int endingInOptionalArg = 0;
    int placeholderElsewhere = 0;
    const std::string optional = API::Detail::OptionalArg;
    for (const auto& [key, text] : table) {
        const auto first = text.find("%s");
        if (first == std::string::npos) {
            ++withoutPlaceholder;
            continue;
        }
        // A message is formatted with a single info text, so a row may hold one placeholder at
        // most.
        EXPECT_EQ(text.find("%s", first + 1), std::string::npos) << key << " has two placeholders";
        // The size is tested first because the unsigned subtraction would wrap around for a text
        // shorter than the suffix.
        if (text.size() >= optional.size() && text.compare(text.size() - optional.size(), optional.size(), optional) == 0) {
            ++endingInOptionalArg;
        } else {
            ++placeholderElsewhere;
        }
    }
    EXPECT_EQ(withoutPlaceholder, 21);
    EXPECT_EQ(endingInOptionalArg, 45);
    EXPECT_EQ(placeholderElsewhere, 9);
}

// One call and the exact text it must give; an empty info counts as none.
struct MessageCase {
    const char* key;
    const char* info;
    const char* expected;
};

// Text without a placeholder gets ". Info: " and the detail appended whatever it ends in. A
// template that closes with a full stop therefore shows two, and an empty key gives a message that
// starts with the appended part.
TEST(MessageTable, FormatsTemplateWithInfo) {
    const MessageCase cases[] = {
        // ": %s" at the end: removed without info, filled with it.
        {"TechnicalError", "", "Technical error"},
        {"TechnicalError", "disk full", "Technical error: disk full"},
        {"ConfigError", "", "Config error"},
        // "%s" elsewhere: "(null)" without info.
        {"CounterUnavailable", "", "The counter (null) is unavailable"},
        {"CounterUnavailable", "RxFrames", "The counter RxFrames is unavailable"},
        {"ProtocolInUse", "", "Not allowed: Protocol (null) is in use"},
        {"ProtocolInUse", "DHCP", "Not allowed: Protocol DHCP is in use"},
        {"InvalidRequestSize", "", "Invalid request size. Minimum request size is (null)."},
        {"InvalidRequestSize", "64", "Invalid request size. Minimum request size is 64."},
        {"RouterRequired", "10.0.0.1", "A router is required to reach 10.0.0.1"},
        // No "%s": unchanged without info, info appended with it.
        {"Layer2EthIINotSet", "", "Layer 2 set, but is not EthII"},
        {"TCPConnectionRefused", "port 80", "TCP connection refused. Info: port 80"},
        {"InvalidRangeBoundaries", "1-0", "Invalid range boundaries.. Info: 1-0"},
        {"ZephrodyneServerIncompatible", "",
         "Zephrodyne server 1.x is not compatible with 2.x client. Please update your server to 2.x."},
        // No row: the key is the template.
        {"NoSuchKey", "", "NoSuchKey"},
        {"NoSuchKey", "detail", "NoSuchKey. Info: detail"},
        {"", "", ""},
        {"", "detail", ". Info: detail"},
        {"technicalerror", "", "technicalerror"},
        {"Unrefreshable", "", "This object cannot be refreshed"},
        // Inserted text is not searched again.
        {"NotAllowed", "%s", "Not allowed: %s"},
        {"CounterUnavailable", "a: %s", "The counter a: %s is unavailable"},
    };
    for (const MessageCase& c : cases) {
        EXPECT_EQ(API::GetErrorMessage(c.key, c.info), c.expected) << "key '" << c.key << "' info '" << c.info << "'";
    }
}

// Keys match exactly: other capitals or a trailing space miss the row, and the key comes back as
// given.
TEST(MessageTable, TemplateLookupReturnsKeyWithoutRow) {
    EXPECT_EQ(API::GetErrorMessage("ScheduleAlreadyRunning"),
              "ScheduleGroup is already running, can't add a scheduleObject");
    EXPECT_EQ(API::GetErrorMessage("BadIPv4Address"), "Bad IPv4 address: %s");
    EXPECT_EQ(API::GetErrorMessage("BADIPV4ADDRESS"), "BADIPV4ADDRESS");
    EXPECT_EQ(API::GetErrorMessage("BadIPv4Address "), "BadIPv4Address ");
}

// Any "%s" counts, even inside a word as in "100%sure", while "% s" and "%S" do not.
TEST(MessageTable, ErrorMessageHasArgumentTestsTheTextNotTheKey) {
    EXPECT_TRUE(API::ErrorMessageHasArgument("Bad filter: %s"));
    EXPECT_TRUE(API::ErrorMessageHasArgument("%s"));
    EXPECT_TRUE(API::ErrorMessageHasArgument("100%sure"));
    EXPECT_FALSE(API::ErrorMessageHasArgument("BadFilter"));
    EXPECT_FALSE(API::ErrorMessageHasArgument("% s and %S"));
    EXPECT_FALSE(API::ErrorMessageHasArgument(""));
}

// Code that runs at process exit, after the table's first use, can still format exceptions.
// The handler is registered before the table is built, so it runs after anything the build
// registered for exit; a fresh process makes sure the table is built here.
TEST(MessageTableDeathTest, IsUsableByExitHandlers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit([] {
                const API::ConfigError error("late");
                // EXPECT_EXIT matches what the child writes to stderr, so the handler reports
                // there.
                std::fprintf(stderr, "[%s]\n", error.what());
            });
            std::fprintf(stderr, "%s\n", API::GetErrorMessage("DomainError", "early").c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "Domain error: early\n\\[Config error: late\\]");
}

}  // namespace
