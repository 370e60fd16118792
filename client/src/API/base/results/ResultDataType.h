#pragma once
// The kind of a result sample: cumulative counters count from the start, interval counters
// cover one sampling interval.

#include <ostream>

namespace API {

enum ResultDataType : int { Cumulative = 0, Interval = 1 };

// "Cumulative", "Interval", and "ResultDataType(<n>)" for any other value.
std::ostream& operator<<(std::ostream& out, ResultDataType type);

}  // namespace API
