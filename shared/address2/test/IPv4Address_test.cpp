/*
 * Pins the dotted-decimal rule of the IPv4 address and its text, stream and RPC forms. Fixed
 * tables of good and bad texts go through IsValidAddress, FromString and assign, which must agree
 * on each one. A generator then compares assign with a reference parser built on sscanf, so that
 * combinations absent from the tables are covered too. The last tests send addresses through Pack
 * and Unpack, where they travel as canonical text.
 */
#include "Quorvane/IPv4Address.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Quorvane::IPv4Address;
using Quorvane::RPC::RecursiveAttribute;

struct Accepted {
    std::string text;
    std::string canonical;
};

TEST(IPv4AddressParse, AcceptedTextsGiveTheirOctets) {
    const std::vector<Accepted> cases = {
        {"192.168.1.10", "192.168.1.10"},
        {"192.168.001.010", "192.168.1.10"},  // leading zeros are decimal, never octal
        {"0.0.0.0", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"},
        {" 1.2.3.4", "1.2.3.4"},
        {"1. 2.\t3.\n4", "1.2.3.4"},  // white space before any number
        {"+1.+2.3.4", "1.2.3.4"},
        {"-0.0.0.-0", "0.0.0.0"},  // minus zero is zero
        {"1..2.3.4", "1.2.3.4"},
        {"1...2..3.4", "1.2.3.4"},
        {"00000000000000000000000001.2.3.4", "1.2.3.4"},  // a long run of leading zeros
    };
    // Each text goes through all three entry points, since a caller may validate with one and
    // parse with another.
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(IPv4Address::IsValidAddress(c.text));
        EXPECT_EQ(IPv4Address::FromString(c.text).toString(), c.canonical);
        IPv4Address assigned;
        EXPECT_TRUE(assigned.assign(c.text));
        EXPECT_EQ(assigned.toString(), c.canonical);
    }
    EXPECT_EQ(IPv4Address::FromString("192.168.1.10").bytes(), (IPv4Address::Bytes{{192, 168, 1, 10}}));
}

TEST(IPv4AddressParse, RejectedTextsRaiseOrAnswerFalse) {
    const std::vector<std::string> cases = {
        "",
        "1.2.3.4 ",  // white space at the end
        "1.2.3",
        "1.2.3.4.5",
        "1.2.3.4.",
        ".1.2.3.4",
        "1.2.3.256",
        "1.2.3.-1",
        "1 .2.3.4",
        "+ 1.2.3.4",
        "1.2.3.+-4",
        "0x1.2.3.4",
        "1,2,3,4",
        "1:2:3:4",
        "1.2.3.4/24",
        "1.2.3.4x",
        "4294967297.1.1.1",         // wraps to 1 in a 32-bit integer
        "-4294967295.1.1.1",        // wraps to 1 as well
        "1.2.3.99999999999999999999999999",
        std::string("1.2.3.4\0", 8),  // an embedded NUL is not the end of the text
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(IPv4Address::IsValidAddress(text));
        // The start value has four different nonzero octets, so an assign that failed halfway and
        // had already stored a number would show up in the comparison below.
        IPv4Address address(9, 8, 7, 6);
        EXPECT_FALSE(address.assign(text));
        EXPECT_EQ(address, IPv4Address(9, 8, 7, 6));
        try {
            IPv4Address::FromString(text);
            ADD_FAILURE() << "no error";
        } catch (const IPv4Address::ParseError& e) {
            // Both sides are std::string, so the text with an embedded NUL is compared over its
            // full eight characters.
            EXPECT_EQ(e.text(), text);
            EXPECT_STREQ(e.what(), "IPv4Address.ParseError");
        }
    }
}

// The C library's formatted scan that defines the dotted-decimal rule.
bool ScanAccepts(const std::string& text, IPv4Address::Bytes& octets) {
    int v[4] = {0, 0, 0, 0};
    // Stays -1 when the scan stops before reaching %n, a value that no text size can equal.
    int end = -1;
    // %d skips leading white space and takes a sign, which is why " 1" and "+1" are accepted.
    // %*[.] swallows a run of one or more dots without storing it, and neither it nor %n adds to
    // the result, so a full match returns 4.
    const int read = std::sscanf(text.c_str(), "%d%*[.]%d%*[.]%d%*[.]%d%n", &v[0], &v[1], &v[2], &v[3], &end);
    if (read != 4 || end != static_cast<int>(text.size())) return false;
    for (int i = 0; i < 4; ++i) {
        // The cast turns a negative number into a huge one, so a single comparison checks both
        // bounds: -1 becomes 4294967295 and fails, while "-0" reads as 0 and passes.
        if (static_cast<unsigned>(v[i]) > 255) return false;
        octets[i] = static_cast<std::uint8_t>(v[i]);
    }
    return true;
}

TEST(IPv4AddressParse, AgreesWithTheCScanOnGeneratedTexts) {
    // Numbers stay short enough for the C scan to read them without overflow.
    const std::vector<std::string> prefixes = {"", "", "", "", "", " ", "\t", "+", "-", "x", "0"};
    // Repeated entries act as weights: five of the twelve are a single dot, so that enough texts
    // come out well formed.
    const std::vector<std::string> separators = {".", ".", ".", ".", ".", "..", "...", ". ", "", ",", " .", ":"};
    const std::vector<std::string> endings = {"", "", "", "", "", " ", ".", "x"};
    // The fixed seed gives the same texts on every run, so a failure can be reproduced.
    std::mt19937 random(20240611);
    auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    int accepted = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        // About three texts in four get four fields; the others get three or five, which tests the
        // count of numbers.
        const int fields = random() % 4 != 0 ? 4 : 3 + 2 * static_cast<int>(random() % 2);
        for (int f = 0; f < fields; ++f) {
            if (f > 0) text += pick(separators);
            text += pick(prefixes);
            // One to four digits per field. Four digits usually exceed 255, but leading zeros can
            // keep the value in range, as in 0012.
            const int digits = 1 + static_cast<int>(random() % 4 == 0 ? 3 : random() % 3);
            for (int d = 0; d < digits; ++d) text += "01259"[random() % 5];
        }
        text += pick(endings);
        SCOPED_TRACE(text);
        IPv4Address::Bytes expected{};
        const bool scanAccepts = ScanAccepts(text, expected);
        IPv4Address address;
        // An ASSERT ends the test at the first disagreement, with the offending text shown by the
        // trace above.
        ASSERT_EQ(address.assign(text), scanAccepts);
        if (scanAccepts) {
            ++accepted;
            ASSERT_EQ(address.bytes(), expected);
        }
    }
    EXPECT_GT(accepted, 100);  // the generator reaches the accepting paths
}

TEST(IPv4AddressText, StreamWritesDecimalWhateverTheStreamState) {
    std::ostringstream os;
    os << std::hex << IPv4Address(10, 0, 0, 255) << ' ' << 255;
    EXPECT_EQ(os.str(), "10.0.0.255 255");
}

TEST(IPv4AddressText, ToIPAddressHoldsTheFourOctets) {
    const Quorvane::IPAddress ip = IPv4Address(10, 0, 0, 1).toIPAddress();
    EXPECT_EQ(ip.version(), Quorvane::IPAddress::kIPv4);
    EXPECT_EQ(ip.size(), 4);
    EXPECT_EQ(ip.bytes(), (Quorvane::IPAddress::Bytes{{10, 0, 0, 1}}));
}

TEST(IPv4AddressPack, TravelsAsItsCanonicalText) {
    const RecursiveAttribute node = Quorvane::RPC::Pack(IPv4Address::FromString("010.000.000.001"));
    ASSERT_EQ(node.kind(), RecursiveAttribute::Kind::STRING);
    EXPECT_EQ(node.getVector<std::string>(), std::vector<std::string>{"10.0.0.1"});

    IPv4Address back;
    Quorvane::RPC::Unpack(node, back);
    EXPECT_EQ(back, IPv4Address(10, 0, 0, 1));

    // A vector becomes a LIST node with one child per address, each child holding its own text.
    const RecursiveAttribute list = Quorvane::RPC::Pack(std::vector<IPv4Address>{{1, 2, 3, 4}, {5, 6, 7, 8}});
    ASSERT_EQ(list.kind(), RecursiveAttribute::Kind::LIST);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.getVector<RecursiveAttribute>()[1].get_by_index<std::string>(0), "5.6.7.8");
    std::vector<IPv4Address> unpacked;
    Quorvane::RPC::Unpack(list, unpacked);
    EXPECT_EQ(unpacked, (std::vector<IPv4Address>{{1, 2, 3, 4}, {5, 6, 7, 8}}));
}

TEST(IPv4AddressPack, UnpackRejectsBadTextAndOtherKinds) {
    IPv4Address target(1, 1, 1, 1);
    try {
        // The octet 300 is out of range, and the error raised through Unpack must still carry the
        // received text.
        Quorvane::RPC::Unpack(RecursiveAttribute(std::vector<std::string>{"10.0.0.300"}), target);
        ADD_FAILURE() << "no error";
    } catch (const IPv4Address::ParseError& e) {
        EXPECT_EQ(e.text(), "10.0.0.300");
    }
    EXPECT_THROW(Quorvane::RPC::Unpack(RecursiveAttribute(std::vector<int>{10}), target), std::bad_cast);
    // A node of the right kind but without a string raises out_of_range, unlike the bad_cast for a
    // wrong kind.
    EXPECT_THROW(Quorvane::RPC::Unpack(RecursiveAttribute(std::vector<std::string>{}), target), std::out_of_range);
    // Checked after all three failures, so none of them may have touched the target.
    EXPECT_EQ(target, IPv4Address(1, 1, 1, 1));
}

}  // namespace
