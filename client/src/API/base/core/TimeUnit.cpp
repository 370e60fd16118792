/*
 * Answers all questions about a time unit from one constant table: ConvertTimeUnitToString and
 * ToNanoseconds search it by unit through RowOf, ParseTimeUnitFromString searches it by text. A
 * new unit therefore needs a complete row here to be known in both directions.
 */
#include "core/TimeUnit.h"

#include "core/InvalidEnumException.h"
#include "core/MakeString.h"
#include "core/PrivateExceptions.h"

namespace API {

namespace {

struct TimeUnitRow {
    TimeUnit unit;
    const char* text;
    long long nanoseconds;
};

constexpr TimeUnitRow TimeUnits[] = {
    {Seconds, "s", 1000000000LL},
    {Milliseconds, "ms", 1000000LL},
    {Microseconds, "us", 1000LL},
    {Nanoseconds, "ns", 1LL},
};

const TimeUnitRow& RowOf(TimeUnit unit) {
    for (const TimeUnitRow& row : TimeUnits) {
        if (row.unit == unit) {
            return row;
        }
    }
    // Reached for a number cast to TimeUnit that has no row, such as 4.
    throw InvalidEnumerator(unit);
}

}  // namespace

std::string ConvertTimeUnitToString(TimeUnit unit) { return RowOf(unit).text; }

TimeUnit ParseTimeUnitFromString(const std::string& text) {
    for (const TimeUnitRow& row : TimeUnits) {
        if (text == row.text) {
            return row.unit;
        }
    }
    throw PrivateExceptions::ParseEnumException(MakeString() << "Failed to parse TimeUnit: " << text
                                                             << ". Valid units are: s, ms, us and ns.");
}

long long ToNanoseconds(TimeUnit unit) { return RowOf(unit).nanoseconds; }

}  // namespace API
