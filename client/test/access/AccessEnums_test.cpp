// The enumerations of the access protocols: the retransmission policy with its texts, parser and
// wire values, and the PPPoE status texts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "access/PPPoEStatus.h"
#include "access/RetransmissionPolicy.h"
#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"

namespace {

using API::RetransmissionPolicy;

// Only letter case is ignored in parsing, and the text that was given is not remembered:
// "FIXEDTIMING" parses to FixedTiming, which prints as "FixedTiming". Unknown has a text and can
// be parsed like the other two, although it cannot be written to the wire.
TEST(RetransmissionPolicy, TextsRoundTripInAnyCase) {
    const struct {
        const char* text;
        RetransmissionPolicy policy;
        const char* canonical;
    } cases[] = {
        {"FixedTiming", RetransmissionPolicy::FixedTiming, "FixedTiming"},
        {"FIXEDTIMING", RetransmissionPolicy::FixedTiming, "FixedTiming"},
        {"fixedtiming", RetransmissionPolicy::FixedTiming, "FixedTiming"},
        {"rfcsuggested", RetransmissionPolicy::RfcSuggested, "RfcSuggested"},
        {"RFCSUGGESTED", RetransmissionPolicy::RfcSuggested, "RfcSuggested"},
        {"unknown", RetransmissionPolicy::Unknown, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(API::ConvertRetransmissionPolicyFromString(c.text), c.policy);
        EXPECT_EQ(API::ConvertRetransmissionPolicyToString(c.policy), c.canonical);
    }
}

// Nothing is trimmed and numbers are not taken as policies: a blank before, inside or after a name
// is enough to refuse it.
TEST(RetransmissionPolicy, ParsingRefusesEverythingElseNamingTheTextAsGiven) {
    for (const std::string text : {" FixedTiming", "Fixed Timing", "2", "", "FixedTiming "}) {
        // The brackets keep the blanks at either end, and the empty text, visible in a failure
        // report.
        SCOPED_TRACE("[" + text + "]");
        try {
            API::ConvertRetransmissionPolicyFromString(text);
            // Reached only when the parser returns normally. The failure is not fatal, so the
            // remaining texts are still tried.
            ADD_FAILURE() << "parsed";
        } catch (const API::PrivateExceptions::ParseEnumException& e) {
            // The text is appended unchanged, so the empty text leaves just "RetransmissionPolicy:
            // " with its closing blank.
            EXPECT_EQ(e.getInfo(), "RetransmissionPolicy: " + text);
            EXPECT_EQ(e.getPublicName(), "ConfigError");
        }
    }
}

TEST(RetransmissionPolicy, NumbersOutsideTheTableHaveNoText) {
    for (const int value : {3, -1}) {
        SCOPED_TRACE(value);
        try {
            API::ConvertRetransmissionPolicyToString(static_cast<RetransmissionPolicy>(value));
            ADD_FAILURE() << "converted";
        } catch (const API::InvalidEnumException<RetransmissionPolicy>& e) {
            // Unlike the parser's message, this one has the qualified type name: 3 gives
            // "API::RetransmissionPolicy: 3".
            EXPECT_EQ(e.GetAdditionalInfo(), "API::RetransmissionPolicy: " + std::to_string(value));
        }
    }
}

TEST(RetransmissionPolicy, WireValues) {
    const struct {
        int wire;
        // Reading does not throw for a number it doesn't know: 130, 0 and -110 all become Unknown,
        // just as 100 does. The -110 row shows that the sign counts, since 110 is RfcSuggested.
        RetransmissionPolicy read;
    } reads[] = {{100, RetransmissionPolicy::Unknown},
                 {110, RetransmissionPolicy::RfcSuggested},
                 {120, RetransmissionPolicy::FixedTiming},
                 {130, RetransmissionPolicy::Unknown},
                 {0, RetransmissionPolicy::Unknown},
                 {-110, RetransmissionPolicy::Unknown}};
    for (const auto& r : reads) {
        SCOPED_TRACE(r.wire);
        EXPECT_EQ(API::Detail::RetransmissionPolicyFromWire(r.wire), r.read);
    }
    // For these two policies writing is the inverse of reading: 110 and 120 are the numbers that
    // read back as the same policies.
    EXPECT_EQ(API::Detail::RetransmissionPolicyToWire(RetransmissionPolicy::RfcSuggested), 110);
    EXPECT_EQ(API::Detail::RetransmissionPolicyToWire(RetransmissionPolicy::FixedTiming), 120);

    const struct {
        // Writing is stricter than reading. Unknown (0) is a real enumerator but is refused with a
        // text of its own, while 7 and -1, which name no policy, share the other text.
        int value;
        const char* info;
    } refused[] = {{0, "Unknown policy cannot be set"}, {7, "Unknown policy!"}, {-1, "Unknown policy!"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.value);
        try {
            API::Detail::RetransmissionPolicyToWire(static_cast<RetransmissionPolicy>(r.value));
            ADD_FAILURE() << "mapped";
        } catch (const API::PrivateExceptions::InvalidArgumentException& e) {
            EXPECT_EQ(e.getInfo(), r.info);
            EXPECT_EQ(e.getMessage(), std::string("Invalid argument: ") + r.info);
        }
    }
}

TEST(PPPoEStatus, TextsAndTheirPrinter) {
    // The position in this array is the numeric value of the status, so 3 must be SessionActive. A
    // status added to the enumeration needs its text here, a higher loop bound and a new first
    // refused value below.
    const char* const texts[] = {"Initial", "Discovering", "Requesting", "SessionActive", "Terminated"};
    for (int value = 0; value < 5; ++value) {
        const auto status = static_cast<API::PPPoEStatus>(value);
        EXPECT_EQ(API::ConvertPPPoEStatusToString(status), texts[value]);
        // A new stream for each status; a shared one would hold "InitialDiscovering" by the second
        // round.
        std::ostringstream printed;
        printed << status;
        EXPECT_EQ(printed.str(), texts[value]);
    }
    // The values just past either end of the table, which must throw rather than index outside it.
    for (const int value : {5, -1}) {
        SCOPED_TRACE(value);
        try {
            API::ConvertPPPoEStatusToString(static_cast<API::PPPoEStatus>(value));
            ADD_FAILURE() << "converted";
        } catch (const API::InvalidEnumException<API::PPPoEStatus>& e) {
            EXPECT_EQ(e.GetAdditionalInfo(), "API::PPPoEStatus: " + std::to_string(value));
        }
    }
}

}  // namespace
