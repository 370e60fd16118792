/*
 * Pins the loose MAC rule: six numbers, three 16-bit groups, or twelve hex digits in a row, tried
 * in that order. Tables fix the known cases for FromString and assign, then generated texts are
 * compared with a reference built from two sscanf calls. A rejected text must leave the address
 * unchanged.
 */
#include "Quorvane/MACAddress.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Quorvane::MACAddress;

struct Accepted {
    std::string text;
    std::string canonical;
};

TEST(MACAddressParse, AcceptedTextsPrintCanonically) {
    const std::string same = "0a:1b:2c:3d:4e:5f";
    // The count of numbers read decides the meaning. "0a:1b:2c" has three, so each fills two bytes
    // and gives 00:0a:00:1b:00:2c. With blanks the first scan reads just one number, and the text
    // is then taken as digit pairs.
    const std::vector<Accepted> cases = {
        {"0a-1b-2c-3D-4E-5F", same},
        {"0a:1b:2c:3d:4e:5f", same},
        {"0a.1b.2c.3d.4e.5f", same},
        {"0a:-1b::2c.3d:4e-5f", same},  // mixed separator runs
        {"0a1b.2c3d.4e5f", same},       // three 16-bit groups
        {"0a1b2c3d4e5f", same},         // twelve digits in a row
        {"0A1B2C3D4E5F99", same},       // digits after the twelfth are ignored
        {"0a 1b 2c 3d 4e 5f", same},    // read as digits in a row, blanks skipped
        {"0a:1b:2c:3d:4e:5f:77:zz", same},  // text after the sixth number is ignored
        {" 0x0a: 0X1b:2c:3d:4e:5f", same},
        {"a:b:c:d:e:f", "0a:0b:0c:0d:0e:0f"},
        {"10a:fff1b:2c:3d:4e:5f", same},   // cut to the low 8 bits
        {"0a:1b:2c", "00:0a:00:1b:00:2c"},
        {"1230a1b.2c3d.4e5f", same},       // cut to the low 16 bits
        {"-1:0:0:0:0:+1", "ff:00:00:00:00:01"},
        {"ffffffff:0:0:0:0:0", "ff:00:00:00:00:00"},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MACAddress::FromString(c.text).toString(), c.canonical);
        MACAddress assigned;
        EXPECT_TRUE(assigned.assign(c.text));
        EXPECT_EQ(assigned.toString(), c.canonical);
    }
    EXPECT_EQ(MACAddress::FromString(same).bytes(), (MACAddress::Bytes{{0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f}}));
}

TEST(MACAddressParse, RejectedTextsRaiseOrAnswerFalse) {
    const std::vector<std::string> cases = {
        "",
        "   ",
        "zz",
        "0a:1b",
        "0a:1b:2c:3d",  // four groups
        "0a:1b:2c:3d:4e",
        "0a1b2c3d4e",  // ten digits in a row
        "0a_1b_2c_3d_4e_5f",
        "100000000:1b:2c:3d:4e:5f",  // above 32 bits
        "0a:1b:2c:3d:4e:5ffffffffffffffffffffffff",
        "100000000.2c3d.4e5f",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // A known nonzero address, so that a failed assign which stored some bytes would be
        // noticed.
        MACAddress address = MACAddress::FromString("01:02:03:04:05:06");
        EXPECT_FALSE(address.assign(text));
        EXPECT_EQ(address.toString(), "01:02:03:04:05:06");
        try {
            MACAddress::FromString(text);
            ADD_FAILURE() << "no error";
        } catch (const MACAddress::ParseError& e) {
            EXPECT_EQ(e.text(), text);
            EXPECT_STREQ(e.what(), "MACAddress.ParseError");
        }
    }
}

// The C library's formatted scans that define the MAC rule.
bool ScanAccepts(const std::string& text, MACAddress::Bytes& bytes) {
    unsigned v[6] = {0, 0, 0, 0, 0, 0};
    // %x takes leading white space, a sign and a 0x prefix. The bracket set skips a run of
    // separators uncounted, so the result is the count of numbers. Nothing checks the end of the
    // text, hence whatever follows the sixth number is ignored.
    const int read = std::sscanf(text.c_str(), "%x%*[-.:]%x%*[-.:]%x%*[-.:]%x%*[-.:]%x%*[-.:]%x", &v[0], &v[1], &v[2],
                                 &v[3], &v[4], &v[5]);
    if (read == 6) {
        // Only the low byte counts: fff1b is stored as 1b, and -1 as ff.
        for (int i = 0; i < 6; ++i) bytes[i] = static_cast<std::uint8_t>(v[i] & 0xFF);
        return true;
    }
    if (read == 3) {
        for (int i = 0; i < 3; ++i) {
            // The high byte goes first, so 0a1b becomes 0a and 1b. Bits above sixteen drop out:
            // 1230a1b shifted by 8 is 1230a, and the mask leaves 0a.
            bytes[2 * i] = static_cast<std::uint8_t>((v[i] >> 8) & 0xFF);
            bytes[2 * i + 1] = static_cast<std::uint8_t>(v[i] & 0xFF);
        }
        return true;
    }
    // Two, four or five numbers fit no form, and a text without a number gives 0 or EOF.
    if (read != 1) return false;
    // Each %2x takes at most two characters, so ten digits give five pairs and fail, while digits
    // after the twelfth stay unread.
    if (std::sscanf(text.c_str(), "%2x%2x%2x%2x%2x%2x", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 6) return false;
    // The mask still matters for pairs, since a sign and one digit also fill the width: "-1" reads
    // as ffffffff and is stored as ff.
    for (int i = 0; i < 6; ++i) bytes[i] = static_cast<std::uint8_t>(v[i] & 0xFF);
    return true;
}

bool HasHexRunLongerThan(const std::string& text, std::size_t limit) {
    std::size_t run = 0;
    for (char c : text) {
        // The cast is needed because std::isxdigit is undefined for a negative char.
        run = std::isxdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
        if (run > limit) return true;
    }
    return false;
}

TEST(MACAddressParse, AgreesWithTheCScanOnGeneratedTexts) {
    // Numbers stay within 32 bits, where the C scan is well defined.
    const std::vector<std::string> prefixes = {"", "", "", "", " ", "+", "-", "0x", "0X", "x", "+0x"};
    const std::vector<std::string> separators = {":", ":", ":", "-", "-", ".", ":-", ".:", "", " ", "_", "x"};
    std::mt19937 random(777);
    auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    int accepted = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        // Picks the field count from a weighted string: six comes up five times in eleven, the
        // other counts from one to seven once each.
        const int fields = "12345666667"[random() % 11] - '0';
        for (int f = 0; f < fields; ++f) {
            if (f > 0) text += pick(separators);
            text += pick(prefixes);
            // About one field in eight gets no digits, which leaves bare prefixes and neighbouring
            // separators.
            const int digits = random() % 8 == 0 ? 0 : 1 + static_cast<int>(random() % 4);
            // The x among the digits can form a 0x prefix or break a number in the middle.
            for (int d = 0; d < digits; ++d) text += "0aF9b0aF9bx"[random() % 11];
        }
        if (random() % 4 == 0) text += pick(separators);
        // An empty separator can join fields into a run of more than eight digits, which exceeds
        // 32 bits; such texts are skipped before either parser sees them.
        if (HasHexRunLongerThan(text, 8)) continue;
        SCOPED_TRACE(text);
        MACAddress::Bytes expected{};
        const bool scanAccepts = ScanAccepts(text, expected);
        MACAddress address;
        ASSERT_EQ(address.assign(text), scanAccepts);
        if (scanAccepts) {
            ++accepted;
            ASSERT_EQ(address.bytes(), expected);
        }
    }
    EXPECT_GT(accepted, 1000);  // the generator reaches the accepting paths
}

TEST(MACAddressText, StreamWritesTheCanonicalTextAndEndsInDecimal) {
    std::ostringstream os;
    // Neither flag may show: the digits stay in lower case without 0x, and 255 follows in decimal.
    os << std::uppercase << std::showbase << MACAddress::FromString("0A1B2C3D4E5F") << ' ' << 255;
    EXPECT_EQ(os.str(), "0a:1b:2c:3d:4e:5f 255");
}

}  // namespace
