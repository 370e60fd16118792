/*
 * Turns levels into names and back through one table indexed by the level's number, so the table
 * must keep the order of the enumerators.
 */
#include "Quorvane/Logging/LogLevel.h"

#include <iterator>
#include <stdexcept>

namespace Quorvane {
namespace Logging {

namespace {
const char* const kLevelNames[] = {"TRACE", "INFO", "WARNING", "ERROR", "CRITICAL", "UNKNOWN"};
constexpr unsigned kUnknownIndex = 5;
}  // namespace

std::string ToString(LogLevel level) {
    // A negative level wraps to a huge unsigned number (-1 becomes 4294967295), so one comparison
    // catches both ends.
    unsigned index = static_cast<unsigned>(level);
    if (index > kUnknownIndex) index = kUnknownIndex;
    return kLevelNames[index];
}

std::ostream& operator<<(std::ostream& os, LogLevel level) { return os << ToString(level); }

LogLevel ParseLogLevel(const std::string& text) {
    for (unsigned i = 0; i < kUnknownIndex; ++i) {
        if (text == kLevelNames[i]) return static_cast<LogLevel>(i);
    }
    throw std::logic_error("invalid enumerator: " + text);
}

}  // namespace Logging
}  // namespace Quorvane
