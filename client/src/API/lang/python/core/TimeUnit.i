// Time units, their texts and their factors to nanoseconds.

%{
#include "core/TimeUnit.h"
%}

namespace API {
// Declared scoped for the binding, so that its constants carry the enumeration's name.
enum class TimeUnit : int { Seconds = 0, Milliseconds = 1, Microseconds = 2, Nanoseconds = 3 };

std::string ConvertTimeUnitToString(TimeUnit unit);
TimeUnit ParseTimeUnitFromString(const std::string& text);
long long ToNanoseconds(TimeUnit unit);
}
