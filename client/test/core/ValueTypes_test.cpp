/*
 * Checks how byte sizes, durations and transfer rates are printed, converted to units and
 * compared. Table tests build each value from raw integers and expect toString and the stream
 * operator to give the same text. The remaining tests read one value through its unit getters. A
 * rate is built from a size and a duration, so its cases rest on the behaviour checked for those
 * two types.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/DataRate.h"
#include "core/DataSize.h"
#include "core/Duration.h"

namespace {

// The constants are 64-bit because products such as 5 * GiB, 5368709120, do not fit in 32 bits.
const long long KiB = 1024LL;
const long long MiB = 1048576LL;
const long long GiB = 1073741824LL;

struct SizeText {
    long long bytes;
    const char* text;
};

TEST(DataSizeTest, TextPicksTheLargestUnitReachedBeforeRounding) {
    // The unit is the largest one whose threshold the value reaches, and rounding to two decimals
    // comes afterwards. MiB - 1 is 1048575 bytes, below the MiB threshold, so it is shown as
    // 1023.999 KiB rounded to "1024.00 KiB". Negative sizes reach no threshold and stay in plain
    // bytes, however large they are.
    const SizeText cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {-5, "-5 B"},
        {-5 * GiB, "-5368709120 B"},
        {1024, "1.00 KiB"},
        {1536, "1.50 KiB"},
        {MiB - 1, "1024.00 KiB"},
        {MiB, "1.00 MiB"},
        {GiB - 1, "1024.00 MiB"},
        {5 * GiB, "5.00 GiB"},
        {9223372036854775807LL, "8589934592.00 GiB"},
    };
    for (const SizeText& c : cases) {
        const API::DataSize size(c.bytes);
        EXPECT_EQ(size.toString(), c.text) << c.bytes;
        std::ostringstream out;
        out << size;
        EXPECT_EQ(out.str(), c.text) << c.bytes;
    }
}

TEST(DataSizeTest, UnitGettersAndComparison) {
    const API::DataSize size(3 * MiB);
    EXPECT_EQ(size.BytesGet(), 3 * MiB);
    // Exact comparison works here because dividing by powers of two loses nothing in a double:
    // 3145728 / 1024 is exactly 3072.
    EXPECT_EQ(size.KibiBytesGet(), 3072.0);
    EXPECT_EQ(size.MebiBytesGet(), 3.0);
    EXPECT_EQ(API::DataSize(GiB / 2).GibiBytesGet(), 0.5);

    EXPECT_TRUE(API::DataSize(-1) < API::DataSize(0));
    EXPECT_FALSE(API::DataSize(0) < API::DataSize(0));
    EXPECT_TRUE(API::DataSize(7) == API::DataSize(7));
    EXPECT_FALSE(API::DataSize(7) == API::DataSize(8));
}

struct DurationText {
    long long nanoseconds;
    const char* text;
};

TEST(DurationTest, TextPicksTheLargestUnitReachedBeforeRounding) {
    // Thresholds grow by factors of 1000, and even nanoseconds carry two decimals, unlike plain
    // bytes. 999999 ns stays below a millisecond and rounds to "1000.00us".
    const DurationText cases[] = {
        {0, "0.00ns"},
        {-1, "-1.00ns"},
        {-2000000000LL, "-2000000000.00ns"},
        {999, "999.00ns"},
        {1000, "1.00us"},
        {1000000 - 1, "1000.00us"},
        {1500000, "1.50ms"},
        {1000000000LL - 1, "1000.00ms"},
        {2000000000LL, "2.00s"},
    };
    for (const DurationText& c : cases) {
        const API::Duration duration(c.nanoseconds);
        EXPECT_EQ(duration.toString(), c.text) << c.nanoseconds;
        std::ostringstream out;
        out << duration;
        EXPECT_EQ(out.str(), c.text) << c.nanoseconds;
    }
}

TEST(DurationTest, UnitGettersAndComparison) {
    const API::Duration duration(1500000);
    EXPECT_EQ(duration.NanosecondsGet(), 1500000);
    EXPECT_EQ(duration.MicrosecondsGet(), 1500.0);
    EXPECT_EQ(duration.MillisecondsGet(), 1.5);
    // Dividing 1500000 by 1e9 gives the double nearest to 0.0015, the same as the literal.
    // Multiplying by 1e-9 instead could differ in the last bit and fail this exact check.
    EXPECT_EQ(duration.SecondsGet(), 0.0015);

    EXPECT_TRUE(API::Duration(1) < API::Duration(2));
    EXPECT_FALSE(API::Duration(2) < API::Duration(1));
    EXPECT_TRUE(API::Duration(3) == API::Duration(3));
}

struct RateCase {
    long long bytes;
    long long nanoseconds;
    const char* text;
    double byteRate;
    double bitRate;
};

TEST(DataRateTest, ReadingsAndText) {
    const long long second = 1000000000LL;
    // Text uses binary units while the bit rate is plain bits: 125000000 bytes in one second is
    // 125000000 / 1048576 = 119.21 MiB/s and 1000000000 bits per second.
    const RateCase cases[] = {
        {125 * 1000000LL, second, "119.21 MiB/s", 125000000.0, 1000000000.0},
        // 1023.999 bytes per second: the unit is chosen before rounding.
        {1024 * 1000 - 1, 1000 * second, "1024.00 B/s", 1023.999, 8191.992},
        {2048, 2 * second, "1.00 KiB/s", 1024.0, 8192.0},
        {3 * GiB, second / 2, "6.00 GiB/s", 6.0 * GiB, 48.0 * GiB},
        {0, second, "0.00 B/s", 0.0, 0.0},
        // A zero duration reads as one second, a negative one as it is; neither prints a rate.
        {1000, 0, "(unknown)", 1000.0, 8000.0},
        {1000, -second, "(unknown)", -1000.0, -8000.0},
    };
    for (const RateCase& c : cases) {
        const API::DataRate rate(API::DataSize(c.bytes), API::Duration(c.nanoseconds));
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rate.toString(), c.text);
        std::ostringstream out;
        out << rate;
        EXPECT_EQ(out.str(), c.text);
        // Values such as 1023.999 have no exact double, so these checks allow the few last-place
        // units of EXPECT_DOUBLE_EQ.
        EXPECT_DOUBLE_EQ(rate.ByteRateGet(), c.byteRate);
        EXPECT_DOUBLE_EQ(rate.byterate(), c.byteRate);
        EXPECT_DOUBLE_EQ(rate.BitRateGet(), c.bitRate);
        EXPECT_DOUBLE_EQ(rate.bitrate(), c.bitRate);
        EXPECT_DOUBLE_EQ(rate.KbpsGet(), c.bitRate / 1000);
        EXPECT_DOUBLE_EQ(rate.MbpsGet(), c.bitRate / 1000000);
        EXPECT_DOUBLE_EQ(rate.GbpsGet(), c.bitRate / 1000000000);
    }
}

TEST(DataRateTest, BitRatesUseDecimalPrefixes) {
    const API::DataRate rate(API::DataSize(125 * 1000000LL), API::Duration(1000000000LL));
    EXPECT_EQ(rate.BitRateGet(), 1000000000.0);
    EXPECT_EQ(rate.KbpsGet(), 1000000.0);
    EXPECT_EQ(rate.MbpsGet(), 1000.0);
    EXPECT_EQ(rate.GbpsGet(), 1.0);
}

}  // namespace
