/*
 * Translates device states and log levels between the API enumerators, their wire values and their
 * texts by scanning two constant tables. The functions differ in how they treat a value without a
 * row: some raise, while printing a status and sending a log level fall back to a substitute.
 */
#include "coordination/AmbrovantTypes.h"

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "core/TextUtilities.h"

namespace API {
namespace {

namespace Wire = Quorvane::Communication::MobileDevice;

// A new state needs a row in sStatuses; without one, DeviceStatusFromWire raises for it.
struct StatusRow {
    DeviceStatus status;
    Wire::DeviceState wire;
    const char* text;
};
constexpr StatusRow sStatuses[] = {
    {DeviceStatus::Unavailable, Wire::DeviceState::Unavailable, "Unavailable"},
    {DeviceStatus::Available, Wire::DeviceState::Available, "Available"},
    {DeviceStatus::Reserved, Wire::DeviceState::Reserved, "Reserved"},
    {DeviceStatus::Starting, Wire::DeviceState::Starting, "Starting"},
    {DeviceStatus::Running, Wire::DeviceState::Running, "Running"},
};

struct LevelRow {
    LogLevel level;
    Wire::LogLevel wire;
    const char* text;
    // Compared with lowered input, so it must be written in lower case.
    const char* lower;
};
constexpr LevelRow sLevels[] = {
    {LogLevel::Debug, Wire::LogLevel::Debug, "Debug", "debug"},
    {LogLevel::Info, Wire::LogLevel::Info, "Info", "info"},
    {LogLevel::Warning, Wire::LogLevel::Warning, "Warning", "warning"},
    {LogLevel::Error, Wire::LogLevel::Error, "Error", "error"},
    {LogLevel::Critical, Wire::LogLevel::Critical, "Critical", "critical"},
};

// The reference points into the static table and stays valid. Printing and converting a level both
// raise through here when it has no row.
const LevelRow& RowOf(LogLevel level) {
    for (const LevelRow& row : sLevels)
        if (row.level == level) return row;
    throw InvalidEnumerator(level);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, DeviceStatus status) {
    for (const StatusRow& row : sStatuses)
        if (row.status == status) return out << row.text;
    // Unlike the log level operator, this prints the number and does not raise, so a status of 9
    // without a row gives "(Invalid: 9)".
    return out << "(Invalid: " << static_cast<int>(status) << ")";
}

std::ostream& operator<<(std::ostream& out, LogLevel level) { return out << RowOf(level).text; }

std::string ConvertToString(LogLevel level) { return RowOf(level).text; }

// Ignores case but needs the whole word: "WARNING" is lowered to "warning" and matches, while
// "warn" raises with the text as the caller wrote it.
LogLevel ConvertLogLevelFromString(const std::string& text) {
    const std::string lower = StringToLower(text);
    for (const LevelRow& row : sLevels)
        if (lower == row.lower) return row.level;
    throw PrivateExceptions::ParseEnumException(text);
}

namespace Detail {

DeviceStatus DeviceStatusFromWire(Wire::DeviceState state) {
    for (const StatusRow& row : sStatuses)
        if (row.wire == state) return row.status;
    throw InvalidEnumerator(state);
}

LogLevel LogLevelFromWire(Wire::LogLevel level) {
    for (const LevelRow& row : sLevels)
        if (row.wire == level) return row.level;
    throw InvalidEnumerator(level);
}

Wire::LogLevel LogLevelToWire(LogLevel level) {
    for (const LevelRow& row : sLevels)
        if (row.level == level) return row.wire;
    return Wire::LogLevel::Debug;
}

}  // namespace Detail
}  // namespace API
