/*
 * Pins which IPv6 texts are accepted, how they expand to eight full groups, and how the address
 * behaves in streams, in the general address and over RPC. One shared table of accepted texts
 * serves both the plain parsing test and the threaded one. Failure differs by entry point:
 * FromString raises, assign answers false and zeroes the address, but on empty text assign raises
 * and keeps the old value. Unpack raises in both cases and keeps its target.
 */
#include "Quorvane/IPv6Address.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

using Quorvane::IPv6Address;
using Quorvane::RPC::RecursiveAttribute;

struct Accepted {
    std::string text;
    std::string canonical;
};

// AcceptedCases copies this string on its first call, which comes from a running test, after the
// constants of this namespace are initialized.
const std::string kZero = "0000:0000:0000:0000:0000:0000:0000:0000";

const std::vector<Accepted>& AcceptedCases() {
    // Built once on the first call. The language makes that initialization thread-safe, and the
    // table is const afterwards, so the threaded test can read it without a lock.
    static const std::vector<Accepted> cases = {
        // full
        {"1:2:3:4:5:6:7:8", "0001:0002:0003:0004:0005:0006:0007:0008"},
        {"abcd:EF01:2345:6789:ABCD:ef01:2345:6789", "abcd:ef01:2345:6789:abcd:ef01:2345:6789"},
        {"0:0:0:0:0:0:0:0", kZero},
        // compressed
        {"2001:DB8::1", "2001:0db8:0000:0000:0000:0000:0000:0001"},
        {"::", kZero},
        {":", kZero},
        {"::1", "0000:0000:0000:0000:0000:0000:0000:0001"},
        {"1::", "0001:0000:0000:0000:0000:0000:0000:0000"},
        {"1:2:3:4:5:6:7::", "0001:0002:0003:0004:0005:0006:0007:0000"},
        {"::2:3:4:5:6:7:8", "0000:0002:0003:0004:0005:0006:0007:0008"},
        {"1:2::7:8", "0001:0002:0000:0000:0000:0000:0007:0008"},
        {"1:2:", "0001:0002:0000:0000:0000:0000:0000:0000"},  // one trailing colon
        {":1:2", "0000:0000:0000:0000:0000:0000:0001:0002"},  // one leading colon
        {"1:::2", "0001:0000:0000:0000:0000:0000:0000:0002"},
        // IPv4 tail
        {"1:2:3:4:5:6:10.0.0.1", "0001:0002:0003:0004:0005:0006:0a00:0001"},
        {"::ffff:192.168.1.1", "0000:0000:0000:0000:0000:ffff:c0a8:0101"},
        {"::0.0.0.0", kZero},
        {":1.2.3.4", "0000:0000:0000:0000:0000:0000:0102:0304"},
        {"1:2::3:4:255.254.253.252", "0001:0002:0000:0000:0003:0004:fffe:fdfc"},
        {"1:2:3:4:5::1.2.3.4", "0001:0002:0003:0004:0005:0000:0102:0304"},
        {"::1:2:3:4:5:1.2.3.4", "0000:0001:0002:0003:0004:0005:0102:0304"},
        {"ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},  // the longest
    };
    return cases;
}

TEST(IPv6AddressParse, AcceptedTextsPrintAsEightFullGroups) {
    for (const Accepted& c : AcceptedCases()) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(IPv6Address::IsValidAddress(c.text));
        EXPECT_EQ(IPv6Address::FromString(c.text).toString(), c.canonical);
        IPv6Address assigned;
        EXPECT_TRUE(assigned.assign(c.text));
        EXPECT_EQ(assigned.toString(), c.canonical);
    }
    // Bytes are in network order: group 2001 gives 0x20 and 0x01, group db8 gives 0x0d and 0xb8,
    // and the final 1 lands in byte 15. The bytes covered by the double colon stay zero from the
    // initializer.
    IPv6Address::Bytes expected{};
    expected[0] = 0x20;
    expected[1] = 0x01;
    expected[2] = 0x0d;
    expected[3] = 0xb8;
    expected[15] = 0x01;
    EXPECT_EQ(IPv6Address::FromString("2001:db8::1").bytes(), expected);
}

TEST(IPv6AddressParse, RejectedTextsRaiseOrAnswerFalse) {
    const std::vector<std::string> cases = {
        "1:2:3",  // fewer than eight groups and no double colon
        "1:2",
        "12345::1",
        "fe80::1%eth0",
        "2001:db8::/32",
        "2001:db8::1/64",
        "1:2:3:4:5:6:7:8:9",
        "1:2:3:4:5:6:7:8 ",
        " ::1",
        "g::1",
        ":::",
        "1::2::3",
        "::1.2.3.04",  // leading zero in an octet
        "::1.2.3.256",
        "::1.2.3",
        "::1.2.3.4.5",
        "1:2:3:4:5:6:7:1.2.3.4",
        "1:2:3:4:5:1.2.3.4",
        // compressed forms naming as many groups as the address holds, or more
        "1:2:3:4::5:6:7:8",
        "::1:2:3:4:5:6:7:8",
        "1:2:3:4:5:6:7:8::",
        "1:2:3:4:5:6:7:8:",
        ":1:2:3:4:5:6:7:8",
        "1:2:3:4:5:6::1.2.3.4",
        "::1:2:3:4:5:6:1.2.3.4",
        std::string("::1\0", 4),
        std::string(5000, ':'),
    };
    std::string manyGroups;
    // Builds 2000 groups in 4000 characters, far more than an address holds, to show that a long
    // text is rejected without writing past the eight groups.
    for (int i = 0; i < 2000; ++i) manyGroups += "1:";
    std::vector<std::string> all = cases;
    all.push_back(manyGroups);
    // The same groups as a compressed form: the last colon is cut off, so only the group count can
    // make it fail.
    all.push_back("::" + manyGroups.substr(0, manyGroups.size() - 1));

    for (const std::string& text : all) {
        // Only the first 60 characters go into the trace, as some texts here run to thousands.
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_FALSE(IPv6Address::IsValidAddress(text));
        // Starts with all groups nonzero, so the zero expected after the failed assign cannot be a
        // leftover.
        IPv6Address address = IPv6Address::FromString("1:2:3:4:5:6:7:8");
        EXPECT_FALSE(address.assign(text));
        EXPECT_EQ(address.toString(), kZero);  // a rejected text leaves the address zero
        try {
            IPv6Address::FromString(text);
            ADD_FAILURE() << "no error";
        } catch (const IPv6Address::ParseError& e) {
            EXPECT_EQ(e.text(), text);
            EXPECT_STREQ(e.what(), "IPv6Address.ParseError");
        }
    }
}

TEST(IPv6AddressParse, EmptyTextIsRejectedByEveryOperation) {
    EXPECT_FALSE(IPv6Address::IsValidAddress(""));
    EXPECT_THROW(IPv6Address::FromString(""), IPv6Address::ParseError);
    // assign raises on the empty text and leaves the address as it was.
    IPv6Address address = IPv6Address::FromString("::1");
    EXPECT_THROW(address.assign(""), IPv6Address::ParseError);
    EXPECT_EQ(address, IPv6Address::FromString("::1"));
}

TEST(IPv6AddressParse, ParsesFromManyThreadsAtOnce) {
    std::vector<std::thread> threads;
    // One counter per thread. Each thread writes only its own element and the vector is not
    // resized while they run, so no lock is needed.
    std::vector<int> mismatches(8, 0);
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        // The index is captured by value because the loop variable changes while threads run; the
        // vector is captured by reference and outlives them through the joins below.
        threads.emplace_back([t, &mismatches] {
            for (int round = 0; round < 200; ++round) {
                for (const Accepted& c : AcceptedCases()) {
                    if (IPv6Address::FromString(c.text).toString() != c.canonical) ++mismatches[t];
                }
                // A rejected text runs among the accepted ones, so both outcomes of the parser
                // overlap across threads.
                if (IPv6Address::IsValidAddress("1:2:3")) ++mismatches[t];
            }
        });
    }
    // The joins must come before the counters are read, and destroying a thread that is still
    // joinable would terminate the program.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

TEST(IPv6AddressText, StreamWritesTheCanonicalTextAndEndsInDecimal) {
    std::ostringstream os;
    // The capital digits come back in lower case, and the 255 that follows must not appear as ff.
    os << IPv6Address::FromString("::ABCD") << ' ' << 255;
    EXPECT_EQ(os.str(), "0000:0000:0000:0000:0000:0000:0000:abcd 255");
}

TEST(IPv6AddressText, ToIPAddressHoldsTheSixteenBytes) {
    const IPv6Address address = IPv6Address::FromString("2001:db8::1");
    const Quorvane::IPAddress ip = address.toIPAddress();
    EXPECT_EQ(ip.version(), Quorvane::IPAddress::kIPv6);
    EXPECT_EQ(ip.size(), 16);
    EXPECT_EQ(ip.bytes(), address.bytes());
}

TEST(IPv6AddressPack, TravelsAsItsCanonicalText) {
    const RecursiveAttribute node = Quorvane::RPC::Pack(IPv6Address::FromString("2001:DB8::1"));
    ASSERT_EQ(node.kind(), RecursiveAttribute::Kind::STRING);
    // Capitals and the double colon do not survive packing; the receiver gets the expanded
    // lower-case text.
    EXPECT_EQ(node.getVector<std::string>(), std::vector<std::string>{"2001:0db8:0000:0000:0000:0000:0000:0001"});
    IPv6Address back;
    Quorvane::RPC::Unpack(node, back);
    EXPECT_EQ(back, IPv6Address::FromString("2001:db8::1"));
}

TEST(IPv6AddressPack, UnpackRejectsBadTextAndOtherKinds) {
    const IPv6Address original = IPv6Address::FromString("::1");
    IPv6Address target = original;
    // These two texts fail differently in assign, which raises on the empty one and answers false
    // on the other while zeroing the address. Unpack has to turn both into a ParseError.
    for (const std::string& text : {std::string(""), std::string("1:2:3")}) {
        try {
            Quorvane::RPC::Unpack(RecursiveAttribute(std::vector<std::string>{text}), target);
            ADD_FAILURE() << "no error for " << text;
        } catch (const IPv6Address::ParseError& e) {
            EXPECT_EQ(e.text(), text);
        }
    }
    EXPECT_THROW(Quorvane::RPC::Unpack(RecursiveAttribute(std::vector<long long>{1}), target), std::bad_cast);
    // The target still holds ::1, so Unpack must not pass on the zeroing that a failed assign
    // does.
    EXPECT_EQ(target, original);
}

}  // namespace
