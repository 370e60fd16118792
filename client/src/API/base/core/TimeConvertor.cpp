/*
 * Parses a duration such as "10ms" into a signed 64-bit count of nanoseconds and converts between
 * nanoseconds and milliseconds. The constructor tries digits with a unit first, then bare digits,
 * which are taken as nanoseconds, and refuses everything else. Conversions are exact or throw:
 * nothing is rounded, wrapped or cut off.
 */
#include "core/TimeConvertor.h"

#include <regex.h>

#include <limits>
#include <string>
#include <vector>

#include "core/PrivateExceptions.h"
#include "core/RegexHelper.h"

namespace API {

namespace {

struct UnitFactor {
    const char* word;
    long long nanoseconds;
};

// A year is a fixed 365 days. Each word here must also appear in the UnitForm expression, or it
// can never be matched.
constexpr UnitFactor UnitFactors[] = {
    {"ns", 1LL},
    {"us", 1000LL},
    {"ms", 1000000LL},
    {"s", 1000000000LL},
    {"m", 60000000000LL},
    {"h", 3600000000000LL},
    {"d", 86400000000000LL},
    {"y", 31536000000000000LL},
};

// Both expressions are compiled once, on first use, and never released.
const RegexHelper& UnitForm() {
    static const RegexHelper* const form = new RegexHelper("^([0-9]+)(ns|ms|us|s|m|h|d|y)$", REG_EXTENDED | REG_ICASE);
    return *form;
}

const RegexHelper& NumberForm() {
    static const RegexHelper* const form = new RegexHelper("^([0-9]+)$", REG_EXTENDED | REG_ICASE);
    return *form;
}

[[noreturn]] void Refuse(const std::string& text) { throw PrivateExceptions::InvalidArgumentException(text); }

// Decimal digits to a count; refuses `text` when the count passes the signed 64-bit range.
long long ParseDigits(const std::string& digits, const std::string& text) {
    long long value = 0;
    for (char c : digits) {
        // Both steps are checked, so 9223372036854775807 is accepted and 9223372036854775808 is
        // refused.
        if (__builtin_mul_overflow(value, 10LL, &value) || __builtin_add_overflow(value, c - '0', &value)) {
            Refuse(text);
        }
    }
    return value;
}

}  // namespace

TimeConvertor::TimeConvertor(const std::string& text) {
    if (text.find('\0') != std::string::npos) {
        Refuse(text);  // the expressions would see only the part before it
    }
    // Three entries are the whole match, the digits and the unit word; any other size falls
    // through to the bare number form.
    const std::vector<std::string> unitMatch = UnitForm().getMatches(text, 3);
    if (unitMatch.size() == 3) {
        const UnitFactor* factor = nullptr;
        for (const UnitFactor& row : UnitFactors) {
            if (unitMatch[2] == row.word) {
                factor = &row;
            }
        }
        if (factor == nullptr) {
            Refuse(text);  // an upper-case word passes the case-insensitive form only
        }
        // "2m" gives 2 * 60000000000 = 120000000000. Digits that fit can still overflow here:
        // "292y" passes, "293y" is refused.
        if (__builtin_mul_overflow(ParseDigits(unitMatch[1], text), factor->nanoseconds, &nanoseconds_)) {
            Refuse(text);
        }
        return;
    }
    if (NumberForm().matches(text)) {
        nanoseconds_ = ParseDigits(text, text);
        return;
    }
    Refuse(text);
}

long long TimeConvertor::ToMillisecondsLong() const {
    // A part of a millisecond is an error: 1500000 ns throws instead of becoming 1 or 2.
    if (nanoseconds_ % 1000000 != 0) {
        throw PrivateExceptions::InvalidConfig(nanoseconds_);
    }
    return nanoseconds_ / 1000000;
}

unsigned int TimeConvertor::ToMillisecondsInt() const {
    const long long milliseconds = ToMillisecondsLong();
    // The largest result is 4294967295 ms, a little under 50 days.
    if (milliseconds > static_cast<long long>(std::numeric_limits<unsigned int>::max())) {
        throw PrivateExceptions::OutOfRange(static_cast<unsigned long long>(milliseconds));
    }
    return static_cast<unsigned int>(milliseconds);
}

long long TimeConvertor::MillisecondsIntToNanoseconds(int milliseconds) {
    // Widening before the multiplication keeps every int in range, so no overflow check is needed.
    return static_cast<long long>(milliseconds) * 1000000LL;
}

long long TimeConvertor::MillisecondsLongToNanoseconds(long long milliseconds) {
    long long nanoseconds = 0;
    // The largest accepted value is 9223372036854 ms; one more would pass the 64-bit limit.
    if (__builtin_mul_overflow(milliseconds, 1000000LL, &nanoseconds)) {
        throw PrivateExceptions::InvalidArgumentException(milliseconds);
    }
    return nanoseconds;
}

}  // namespace API
