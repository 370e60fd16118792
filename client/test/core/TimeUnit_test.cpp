/*
 * Pins down the time unit table and the conversions between duration texts, nanoseconds and
 * milliseconds. The unit tests check that number, text and factor of a unit agree and that other
 * texts or values raise. The convertor tests parse a text into signed 64-bit nanoseconds and
 * derive milliseconds from it. Inputs sit on both sides of each limit, and the refusals are
 * checked by exception type and by the information they carry.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "core/TimeConvertor.h"
#include "core/TimeUnit.h"

namespace {

// One unit with its numeric value, its text and its length in nanoseconds. The numeric values are
// checked too, so reordering the enumerators breaks the test.
struct UnitRow {
    API::TimeUnit unit;
    int value;
    const char* text;
    long long nanoseconds;
};

const UnitRow Units[] = {
    {API::Seconds, 0, "s", 1000000000LL},
    {API::Milliseconds, 1, "ms", 1000000LL},
    {API::Microseconds, 2, "us", 1000LL},
    {API::Nanoseconds, 3, "ns", 1LL},
};

TEST(TimeUnitTest, TextsFactorsAndParsingAgree) {
    for (const UnitRow& row : Units) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(static_cast<int>(row.unit), row.value);
        EXPECT_EQ(API::ConvertTimeUnitToString(row.unit), row.text);
        EXPECT_EQ(API::ToNanoseconds(row.unit), row.nanoseconds);
        EXPECT_EQ(API::ParseTimeUnitFromString(row.text), row.unit);
    }
}

TEST(TimeUnitTest, ParsingIsExactAndCaseSensitive) {
    // "m" is refused here although the convertor below accepts it as minutes: the two parsers do
    // not share one set of units.
    for (const std::string text : {"Us", "US", "S", " s", "s ", "sec", "m", ""}) {
        SCOPED_TRACE(text);
        try {
            API::ParseTimeUnitFromString(text);
            ADD_FAILURE() << "parsed";
        } catch (const API::PrivateExceptions::ParseEnumException& e) {
            EXPECT_EQ(e.getInfo(), "Failed to parse TimeUnit: " + text + ". Valid units are: s, ms, us and ns.");
            EXPECT_EQ(e.GetCode(), "ParseEnumException");
            // The public name differs from the code: the exception keeps its own class name as
            // code but presents itself as a ConfigError.
            EXPECT_EQ(e.getPublicName(), "ConfigError");
        }
    }
}

TEST(TimeUnitTest, ValuesOutsideTheTableRaiseTheEnumError) {
    // The nearest values beyond either end of the table, 0 to 3.
    const struct {
        int value;
        const char* info;
    } cases[] = {{4, "API::TimeUnit: 4"}, {-1, "API::TimeUnit: -1"}};
    for (const auto& c : cases) {
        const auto unit = static_cast<API::TimeUnit>(c.value);
        SCOPED_TRACE(c.value);
        try {
            API::ToNanoseconds(unit);
            ADD_FAILURE() << "converted";
        } catch (const API::InvalidEnumException<API::TimeUnit>& e) {
            EXPECT_EQ(e.GetCode(), "InvalidEnumException");
            EXPECT_EQ(e.GetAdditionalInfo(), c.info);
        }
        // The text conversion must refuse the same values as the factor conversion above.
        EXPECT_THROW(API::ConvertTimeUnitToString(unit), API::InvalidEnumException<API::TimeUnit>);
    }
}

struct ParsedText {
    const char* text;
    long long nanoseconds;
};

TEST(TimeConvertorTest, ParsesNumbersWithAndWithoutUnit) {
    // A bare number counts as nanoseconds, so "1500" is 1500. A year is 365 days: 365 * 86400 s
    // gives 31536000 s.
    const ParsedText cases[] = {
        {"250ms", 250 * 1000000LL},
        {"7us", 7000},
        {"12ns", 12},
        {"3s", 3000000000LL},
        {"90m", 90 * 60000000000LL},
        {"2h", 2 * 3600000000000LL},
        {"2d", 2 * 86400000000000LL},
        {"1y", 31536000000000000LL},
        {"1500", 1500},
        {"0", 0},
        {"0s", 0},
        {"007ms", 7000000},
        // The largest count: in nanoseconds, and as a product that just fits.
        {"9223372036854775807", 9223372036854775807LL},
        {"9223372036854775807ns", 9223372036854775807LL},
        {"9223372036s", 9223372036000000000LL},
        {"292y", 292 * 31536000000000000LL},
    };
    for (const ParsedText& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(API::TimeConvertor(c.text).GetNanoseconds(), c.nanoseconds);
    }
}

TEST(TimeConvertorTest, RefusesOtherFormsAndOverflowWithTheTextAsInfo) {
    // The products fail just past the limit: 9223372037 s is 9223372037000000000 ns, above
    // 9223372036854775807, while 9223372036 s still fits. The last text is 2^64 days; a count
    // wrapped to 64 bits would become 0 and look valid, so the digits themselves need an overflow
    // check.
    const char* const texts[] = {
        "5MS", "5S", "5 s", " 5s", "-5ms", "+5ms", "1.5s", "1e3", "", "ms", "5cs", "5w", "5msx",
        // Beyond the signed 64-bit nanosecond range: digits, digits with "ns", and products.
        "9223372036854775808", "99999999999999999999999", "9223372036854775808ns", "9223372037s", "293y",
        "18446744073709551616d",
    };
    std::vector<std::string> all(std::begin(texts), std::end(texts));
    // The explicit length keeps the zero byte in the string. Passed as a plain C string, the text
    // would end at "5s" and be accepted.
    all.push_back(std::string("5s\0", 3));
    all.push_back(std::string("12\0", 3));
    for (const std::string& text : all) {
        SCOPED_TRACE(text);
        try {
            API::TimeConvertor converted(text);
            ADD_FAILURE() << "parsed as " << converted.GetNanoseconds();
        } catch (const API::PrivateExceptions::InvalidArgumentException& e) {
            // The exception carries the whole refused text, embedded zero byte included.
            EXPECT_EQ(e.getInfo(), text);
            EXPECT_EQ(e.GetCode(), "InvalidArgumentException");
        }
    }
}

TEST(TimeConvertorTest, Milliseconds) {
    EXPECT_EQ(API::TimeConvertor("2s").ToMillisecondsLong(), 2000);
    EXPECT_EQ(API::TimeConvertor("2s").ToMillisecondsInt(), 2000u);
    EXPECT_EQ(API::TimeConvertor("0").ToMillisecondsInt(), 0u);
    const long long day = 86400000LL;
    // 49 days are 4233600000 ms, which exceeds a signed 32-bit int but fits the unsigned result.
    // 50 days are 4320000000 ms and need the long form.
    EXPECT_EQ(API::TimeConvertor("49d").ToMillisecondsInt(), static_cast<unsigned int>(49 * day));
    EXPECT_EQ(API::TimeConvertor("50d").ToMillisecondsLong(), 50 * day);
    // The largest value the unsigned form can return, 2^32 - 1.
    EXPECT_EQ(API::TimeConvertor("4294967295ms").ToMillisecondsInt(), 4294967295u);

    try {
        // 1500 us is 1.5 ms. The conversion refuses to round, and the information is the amount in
        // nanoseconds.
        API::TimeConvertor("1500us").ToMillisecondsLong();
        ADD_FAILURE() << "not a whole number of milliseconds";
    } catch (const API::PrivateExceptions::InvalidConfig& e) {
        EXPECT_EQ(e.getInfo(), "1500000");
    }
    EXPECT_THROW(API::TimeConvertor("1500us").ToMillisecondsInt(), API::PrivateExceptions::InvalidConfig);

    for (const char* text : {"50d", "4294967296ms"}) {
        SCOPED_TRACE(text);
        try {
            API::TimeConvertor(text).ToMillisecondsInt();
            ADD_FAILURE() << "fits 32 bits";
        } catch (const API::PrivateExceptions::OutOfRange& e) {
            // On overflow the information is the millisecond count instead, "4320000000" for
            // "50d".
            EXPECT_EQ(e.getInfo(), std::to_string(API::TimeConvertor(text).ToMillisecondsLong()));
        }
    }
}

TEST(TimeConvertorTest, MillisecondsToNanoseconds) {
    // The product needs 64-bit arithmetic; an int multiplication by 1000000 would overflow.
    EXPECT_EQ(API::TimeConvertor::MillisecondsIntToNanoseconds(2147483647), 2147483647000000LL);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not give an int.
    EXPECT_EQ(API::TimeConvertor::MillisecondsIntToNanoseconds(-2147483647 - 1), -2147483648000000LL);

    EXPECT_EQ(API::TimeConvertor::MillisecondsLongToNanoseconds(9223372036854LL), 9223372036854000000LL);
    EXPECT_EQ(API::TimeConvertor::MillisecondsLongToNanoseconds(-9223372036854LL), -9223372036854000000LL);
    // One millisecond beyond the largest count that fits, on either side, and then the largest
    // input itself, whose product is far out of range.
    for (const long long milliseconds : {9223372036855LL, -9223372036855LL, 9223372036854775807LL}) {
        SCOPED_TRACE(milliseconds);
        try {
            API::TimeConvertor::MillisecondsLongToNanoseconds(milliseconds);
            ADD_FAILURE() << "no overflow reported";
        } catch (const API::PrivateExceptions::InvalidArgumentException& e) {
            // The information is the input in milliseconds, not a wrapped product.
            EXPECT_EQ(e.getInfo(), std::to_string(milliseconds));
        }
    }
}

}  // namespace
