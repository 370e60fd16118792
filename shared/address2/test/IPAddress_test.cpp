/*
 * Checks that the general address chooses IPv4 or IPv6 from the text alone, by comparing the
 * parsed result with the one that the specific class gives through toIPAddress(). Text that
 * neither form takes must raise the error of the general class, and stream output must follow the
 * version held.
 */
#include "Quorvane/IPAddress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Quorvane/IPv4Address.h"
#include "Quorvane/IPv6Address.h"

namespace {

using Quorvane::IPAddress;

TEST(IPAddress, IPv4TextGivesVersionZeroAndFourBytes) {
    const IPAddress ip("10.0.0.1");
    EXPECT_EQ(ip.version(), 0u);
    EXPECT_EQ(ip.size(), 4);
    EXPECT_EQ(ip.bytes(), (IPAddress::Bytes{{10, 0, 0, 1}}));
    EXPECT_EQ(ip.toString(), "10.0.0.1");
    EXPECT_EQ(ip, Quorvane::IPv4Address(10, 0, 0, 1).toIPAddress());
}

TEST(IPAddress, IPv6TextGivesVersionOneAndSixteenBytes) {
    const IPAddress ip = IPAddress::FromString("::1");
    EXPECT_EQ(ip.version(), 1u);
    EXPECT_EQ(ip.size(), 16);
    EXPECT_EQ(ip.toString(), "0000:0000:0000:0000:0000:0000:0000:0001");
    EXPECT_EQ(ip, Quorvane::IPv6Address::FromString("::1").toIPAddress());
}

TEST(IPAddress, TextThatNeitherRuleAcceptsRaisesItsOwnError) {
    // The list holds C strings, so each pass builds its own std::string, against which e.text() is
    // compared.
    for (const std::string text : {"", "1.2.3", "1::2::3", "10.0.0.1/8", "::1%lo", "1.2.3.4 "}) {
        SCOPED_TRACE(text);
        try {
            IPAddress ip(text);
            ADD_FAILURE() << "accepted as " << ip;
        } catch (const IPAddress::ParseError& e) {
            EXPECT_EQ(e.text(), text);
            EXPECT_STREQ(e.what(), "IPAddress.ParseError");
        }
        // Not the error of either rule.
        EXPECT_THROW(IPAddress::FromString(text), IPAddress::ParseError);
    }
}

TEST(IPAddress, StreamWritesTheTextOfItsVersion) {
    std::ostringstream os;
    // std::hex is set first, yet the octets and the closing 255 are expected in decimal, so
    // writing the addresses must leave the stream in decimal.
    os << std::hex << IPAddress("192.168.1.10") << ' ' << IPAddress("ff::") << ' ' << 255;
    EXPECT_EQ(os.str(), "192.168.1.10 00ff:0000:0000:0000:0000:0000:0000:0000 255");
}

TEST(IPAddress, IncompatibleVersionsIsARuntimeError) {
    const IPAddress::IncompatibleVersions error;
    // Binding this reference compiles only while the error derives publicly from
    // std::runtime_error.
    const std::runtime_error& base = error;
    EXPECT_STREQ(base.what(), "IncompatibleVersions");
}

}  // namespace
