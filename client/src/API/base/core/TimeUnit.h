#pragma once
// Units in which scripts give times, and their factors to the API's nanosecond counts.

#include <string>

namespace API {

enum TimeUnit : int { Seconds = 0, Milliseconds = 1, Microseconds = 2, Nanoseconds = 3 };

// "s", "ms", "us" or "ns". Throws API::InvalidEnumException<TimeUnit> for any other value.
std::string ConvertTimeUnitToString(TimeUnit unit);

// The unit whose text is exactly `text` (case-sensitive, no blanks). Throws
// API::PrivateExceptions::ParseEnumException for any other text.
TimeUnit ParseTimeUnitFromString(const std::string& text);

// The number of nanoseconds in one unit. Throws API::InvalidEnumException<TimeUnit> for a
// value that is not a unit.
long long ToNanoseconds(TimeUnit unit);

}  // namespace API
