#pragma once
// A duration text turned into nanoseconds: whole digits followed by a unit word ("250ms", "2d"),
// or whole digits alone, which count nanoseconds. Unit words: ns, us, ms, s, m (minute),
// h (hour), d (day) and y (365 days), lower case only. No sign, blank, fraction or exponent.

#include <string>

namespace API {

class TimeConvertor {
public:
    // Throws API::PrivateExceptions::InvalidArgumentException, with the text as info, for a text
    // of any other form and for one beyond the signed 64-bit nanosecond range.
    explicit TimeConvertor(const std::string& text);

    long long GetNanoseconds() const { return nanoseconds_; }

    // The count in whole milliseconds. Throws API::PrivateExceptions::InvalidConfig, with the
    // nanosecond count as info, when it is not a whole number of milliseconds.
    long long ToMillisecondsLong() const;
    // As ToMillisecondsLong; then API::PrivateExceptions::OutOfRange, with the milliseconds as
    // info, above 4294967295.
    unsigned int ToMillisecondsInt() const;

    static long long MillisecondsIntToNanoseconds(int milliseconds);
    // Throws API::PrivateExceptions::InvalidArgumentException, with the milliseconds as info,
    // when the nanoseconds do not fit a signed 64-bit integer.
    static long long MillisecondsLongToNanoseconds(long long milliseconds);

private:
    long long nanoseconds_ = 0;
};

}  // namespace API
