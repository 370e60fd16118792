/*
 * Puts the optional local time stamp in front of each log text and passes the line to the
 * subclass's LogToChannel.
 */
#include "core/LogChannel.h"

#include <ctime>

namespace API {
namespace Logging {
namespace Channel {

LogChannel::~LogChannel() = default;

void LogChannel::Log(const std::string& text) {
    if (timestamps_) {
        LogToChannel(getLocalTime() + " - " + text);
    } else {
        LogToChannel(text);
    }
}

std::string LogChannel::getLocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Zero-filled, so the result is an empty text when localtime_r fails.
    char text[80] = {};
    if (::localtime_r(&now, &local) != nullptr) {
        std::strftime(text, sizeof text, timestampFormat_.c_str(), &local);
    }
    return text;
}

}  // namespace Channel
}  // namespace Logging
}  // namespace API
