#pragma once
// Severity levels of log lines; a higher number is more severe.

#include <ostream>
#include <string>

namespace Quorvane {
namespace Logging {

enum LogLevel : int { TRACE = 0, INFO = 1, WARNING = 2, ERROR = 3, CRITICAL = 4 };

// "TRACE" to "CRITICAL"; "UNKNOWN" for any other value.
std::string ToString(LogLevel level);
std::ostream& operator<<(std::ostream& os, LogLevel level);

// Exact, case-sensitive match of the five names; anything else raises std::logic_error
// "invalid enumerator: " followed by the text.
LogLevel ParseLogLevel(const std::string& text);

}  // namespace Logging
}  // namespace Quorvane
