#pragma once
// The state of an endpoint agent and the log level of its app, with their texts and their wire
// numbers (Quorvane::Communication::MobileDevice::DeviceState and LogLevel).
//
//     state        API  wire  text
//     Unavailable   0   100   "Unavailable"
//     Available     1   200   "Available"
//     Reserved      2   300   "Reserved"
//     Starting      3   500   "Starting"
//     Running       4   400   "Running"
//
// Log levels count 0 to 4 (Debug, Info, Warning, Error, Critical); on the wire (level + 1) x 100.

#include <ostream>
#include <string>

#include "Quorvane/Communication/MobileDevice.h"

namespace API {

enum class DeviceStatus : int { Unavailable = 0, Available = 1, Reserved = 2, Starting = 3, Running = 4 };

// The agent app's log threshold; unrelated to the library's own logging levels.
enum class LogLevel : int { Debug = 0, Info = 1, Warning = 2, Error = 3, Critical = 4 };

// The text of the table; "(Invalid: <n>)" for any other value.
std::ostream& operator<<(std::ostream& out, DeviceStatus status);
// The text of the table; API::InvalidEnumException<API::LogLevel> for any other value.
std::ostream& operator<<(std::ostream& out, LogLevel level);
std::string ConvertToString(LogLevel level);
// "debug", "info", "warning", "error" or "critical" in any case, nothing around it; any other
// text raises API::PrivateExceptions::ParseEnumException whose info is the text as given.
LogLevel ConvertLogLevelFromString(const std::string& text);

namespace Detail {

// API::InvalidEnumException of the wire type for a number outside the table.
DeviceStatus DeviceStatusFromWire(Quorvane::Communication::MobileDevice::DeviceState state);
LogLevel LogLevelFromWire(Quorvane::Communication::MobileDevice::LogLevel level);
// (level + 1) x 100 for the levels 0 to 4; the wire Debug (100) for any other.
Quorvane::Communication::MobileDevice::LogLevel LogLevelToWire(LogLevel level);

}  // namespace Detail
}  // namespace API
