/*
 * Checks integers that carry their allowed range in their type. A value below the minimum must
 * raise InvalidConfig with the offending number as its message, whether it is constructed in code
 * or decoded from a reply. Valid values must pack and unpack as plain numbers of the underlying
 * type.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/Communication/Exception.h"
#include "Quorvane/Communication/RangedValue.h"
#include "Quorvane/RPC/Pack.h"

namespace {

using Quorvane::Communication::InvalidConfig;
using Quorvane::Communication::RangedValue;
using Quorvane::RPC::Pack;
using Quorvane::RPC::RecursiveAttribute;
using Quorvane::RPC::Unpack;

using Port = RangedValue<int, 1, INT_MAX>;
using Index = RangedValue<int, 0, INT_MAX>;
using Duration = RangedValue<long long, 1, LLONG_MAX>;

// Runs f and turns the outcome into a string to compare. "no error" cannot be mistaken for a
// number, and an exception of another type passes through and fails the test.
template <class F> std::string InvalidConfigMessage(F&& f) {
    try {
        f();
    } catch (const InvalidConfig& e) {
        EXPECT_STREQ(e.what(), "InvalidConfig");
        return e.getMessage();
    }
    return "no error";
}

TEST(RangedValueTest, ValuesBelowTheMinimumAreInvalidConfig) {
    EXPECT_EQ(InvalidConfigMessage([] { Port p(0); }), "0");
    EXPECT_EQ(InvalidConfigMessage([] { Duration d(-5); }), "-5");
    EXPECT_EQ(InvalidConfigMessage([] { Index i(INT_MIN); }), "-2147483648");
    // An argument list is never built, so nothing is sent.
    EXPECT_EQ(InvalidConfigMessage([] { Pack(std::make_tuple(7LL, Port(0))); }), "0");

    // Both limits belong to the range: Port accepts 1 as well as INT_MAX, and Index accepts 0.
    EXPECT_EQ(Port(1), 1);
    EXPECT_EQ(Index(0), 0);
    EXPECT_EQ(Port(INT_MAX), INT_MAX);
    EXPECT_EQ(Duration(LLONG_MAX).get(), LLONG_MAX);
}

TEST(RangedValueTest, TravelsAsItsPlainValue) {
    EXPECT_EQ(Pack(Port(9002)).getVector<int>(), std::vector<int>{9002});
    EXPECT_EQ(Pack(Duration(1000000000LL)).getVector<long long>(), std::vector<long long>{1000000000LL});

    Port p;
    Unpack(RecursiveAttribute(std::vector<int>{4791}), p);
    EXPECT_EQ(p, 4791);
    // Starts at 5 so that the 0 read next is visibly a new value.
    Index i(5);
    Unpack(RecursiveAttribute(std::vector<int>{0}), i);
    EXPECT_EQ(i, 0);
    Duration d;
    Unpack(RecursiveAttribute(std::vector<long long>{LLONG_MAX}), d);
    EXPECT_EQ(d.get(), LLONG_MAX);
}

TEST(RangedValueTest, RepliesBelowTheMinimumFailWhileDecoded) {
    Port p(80);
    EXPECT_EQ(InvalidConfigMessage([&] { Unpack(RecursiveAttribute(std::vector<int>{0}), p); }), "0");
    // The failed read must leave the earlier value in place.
    EXPECT_EQ(p, 80);
    Duration d;
    EXPECT_EQ(InvalidConfigMessage([&] { Unpack(RecursiveAttribute(std::vector<long long>{-1}), d); }), "-1");

    // Also as the member of a record, whose unpacking otherwise forgives a bad member.
    struct Filter {
        Port source;
        Port destination;
        static constexpr auto fields() { return std::make_tuple(&Filter::source, &Filter::destination); }
    };
    // Only the source breaks its range, 0 being below 1, while 53 is a valid destination. The
    // expected message "0" therefore points at the first member.
    const RecursiveAttribute reply(
        std::vector<RecursiveAttribute>{RecursiveAttribute(std::vector<int>{0}), RecursiveAttribute(std::vector<int>{53})});
    Filter f;
    EXPECT_EQ(InvalidConfigMessage([&] { Unpack(reply, f); }), "0");
}

}  // namespace
