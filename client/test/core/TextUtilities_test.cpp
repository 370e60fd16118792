/*
 * Exercises the text helpers of the client: hexadecimal text to bytes and back, search and
 * replace, lower-casing, blank detection, demangling, the streaming of a result type and the user
 * identity. Most tests walk a table of inputs and expected results, with a trace that names the
 * failing input. The byte string tests share one helper that turns the raw buffer of the
 * conversion into a vector, and the round trip feeds the output of one direction into the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "results/ResultDataType.h"
#include "core/TextUtilities.h"
#include "core/UserIdentity.h"

namespace {

// Runs the conversion and takes ownership of its buffer.
std::vector<unsigned char> ToBytes(const std::string& text) {
    // Starts as null so that the check below can tell whether the conversion handed out a buffer.
    unsigned char* raw = nullptr;
    const unsigned int count = API::ConvertStringToByteString(text, &raw);
    // Ownership is taken straight after the call, with the array form of delete. The bytes are
    // copied into the returned vector before this owner frees them.
    const std::unique_ptr<unsigned char[]> owned(raw);
    EXPECT_NE(raw, nullptr) << "a buffer is handed out even for no bytes";
    return std::vector<unsigned char>(raw, raw + count);
}

TEST(ByteStringTest, AcceptsPrefixedAndBareDigitPairs) {
    const struct {
        const char* text;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"0x00 0x01 0xff", {0x00, 0x01, 0xff}},
        {"00 01\tFF", {0x00, 0x01, 0xff}},
        {"0x000x01", {0x00, 0x01}},
        {"0 x 01", {0x01}},  // blanks go first, so the "0x" they split is removed
        {"DEADbeef", {0xde, 0xad, 0xbe, 0xef}},
        {"0102030405060708090a", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"", {}},
        {"  ", {}},
        {"0x", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToBytes(c.text), c.bytes);
    }
}

// The length is judged after blanks and prefixes are gone but before the digits are looked at:
// "0g1" has three characters and a foreign one, and the length is what gets reported. "00\n1"
// counts four characters because the line break stays, so it fails on the character.
TEST(ByteStringTest, RefusesOddLengthsBeforeForeignCharacters) {
    const struct {
        const char* text;
        bool oddLength;
    } cases[] = {
        {"0x0", true},
        {"0g1", true},
        {"0g", false},
        {"0X01", false},   // only a lower-case x prefix is removed
        {"00\n1", false},  // only blanks and tabs are skipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        unsigned char* out = nullptr;
        try {
            API::ConvertStringToByteString(c.text, &out);
            ADD_FAILURE() << "converted";
        } catch (const std::invalid_argument& e) {
            EXPECT_TRUE(c.oddLength);
            // The message quotes the text as the caller passed it, with prefixes and blanks still
            // in place.
            EXPECT_EQ(e.what(), "Byte string length is not an even number: " + std::string(c.text));
        } catch (const std::out_of_range& e) {
            EXPECT_FALSE(c.oddLength);
            EXPECT_EQ(e.what(), "Byte string contains non-hexadecimal characters: " + std::string(c.text));
        }
        // A refused text must leave the caller's pointer untouched, so there is no buffer to free
        // after an exception.
        EXPECT_EQ(out, nullptr);
    }
}

TEST(ByteStringTest, HexTextRoundTrips) {
    EXPECT_EQ(API::ToHexString(static_cast<unsigned char>(7)), "07");
    EXPECT_EQ(API::ToHexString(static_cast<unsigned char>(0xab)), "ab");
    const std::vector<unsigned char> bytes{0x00, 0x0a, 0xff};
    EXPECT_EQ(API::ToHexString(bytes), "000aff");
    // The pointer form stops at the given length: two of the three bytes.
    EXPECT_EQ(API::ToHexString(bytes.data(), 2), "000a");
    EXPECT_EQ(API::ToHexString(std::vector<unsigned char>()), "");

    // Covers each byte value once, so a lost leading zero or a sign extension from 0x80 upwards
    // would show.
    std::vector<unsigned char> all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<unsigned char>(i));
    }
    EXPECT_EQ(ToBytes(API::ToHexString(all)), all);
}

TEST(TextTest, SearchAndReplaceNeverRescansInsertedText) {
    const struct {
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"%s%s", "%s", "a%sb", "a%sba%sb"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "x", "y", "abc"},
        {"00xx", "0x", "", "0x"},  // the "0x" that the removal forms starts before the scan position
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // The scan goes on behind the inserted text. In "aaa" the first "aa" becomes "b" and the
        // single "a" left over no longer matches, giving "ba".
        API::SearchAndReplace(text, c.search, c.replacement);
        EXPECT_EQ(text, c.result);
    }
    std::string unchanged = "abc";
    // An empty search text would match at each position, so it has to leave the text alone.
    API::SearchAndReplace(unchanged, "", "x");
    EXPECT_EQ(unchanged, "abc");
}

TEST(TextTest, LowerCaseSpacesAndDemangling) {
    EXPECT_EQ(API::StringToLower("IPv4"), "ipv4");
    // The byte 0xC4 lies outside ASCII and must pass through unchanged.
    EXPECT_EQ(API::StringToLower("A-Z_09\xC4"), "a-z_09\xC4");

    EXPECT_TRUE(API::IsSpace(' '));
    EXPECT_TRUE(API::IsSpace('\t'));
    EXPECT_FALSE(API::IsSpace('\n'));
    EXPECT_FALSE(API::IsSpace('\r'));

    EXPECT_EQ(API::Demangle(typeid(std::vector<int>*).name()), "std::vector<int, std::allocator<int> >*");
    // Text that cannot be demangled comes back as it was.
    EXPECT_EQ(API::Demangle("not a mangled name"), "not a mangled name");
}

TEST(ResultDataTypeTest, StreamsNamesAndUnknownValues) {
    const struct {
        API::ResultDataType type;
        const char* text;
    } cases[] = {
        {API::Cumulative, "Cumulative"},
        {API::Interval, "Interval"},
        {static_cast<API::ResultDataType>(2), "ResultDataType(2)"},
        {static_cast<API::ResultDataType>(-1), "ResultDataType(-1)"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        out << c.type;
        EXPECT_EQ(out.str(), c.text);
    }
}

TEST(UserIdentityTest, JoinsUserAndHostWithAnAtSign) {
    const std::string user = API::GetCurrentUserName();
    const std::string host = API::GetHostName();
    EXPECT_FALSE(user.empty());
    EXPECT_FALSE(host.empty());
    EXPECT_EQ(API::IdentifyUser(), user + "@" + host);
}

}  // namespace
