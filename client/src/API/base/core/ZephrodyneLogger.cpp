#include "core/ZephrodyneLogger.h"

#include <algorithm>
#include <array>

namespace API {
namespace Logging {

namespace {

bool IsLevel(ZephrodyneLogger::LogLevel level) {
    return level >= ZephrodyneLogger::DEPRECATED && level <= ZephrodyneLogger::TRACE;
}

}  // namespace

ZephrodyneLogger& ZephrodyneLogger::getInstance() {
    static ZephrodyneLogger* const instance = new ZephrodyneLogger;
    return *instance;
}

ZephrodyneLogger::ZephrodyneLogger() : enabled_{true, true, true, false, false, false} {}

ZephrodyneLogger::~ZephrodyneLogger() = default;

void ZephrodyneLogger::addLogChannel(Channel::LogChannel& channel) { channels_.push_back(&channel); }

void ZephrodyneLogger::removeLogChannel(Channel::LogChannel& channel) {
    channels_.erase(std::remove(channels_.begin(), channels_.end(), &channel), channels_.end());
}

void ZephrodyneLogger::log(LogLevel level, const std::string& text) {
    if (channels_.empty()) {
        return;
    }
    const std::string line = "[" + logLevelName(level) + "] " + text;
    for (Channel::LogChannel* channel : channels_) {
        if (channel->isOpen()) {
            channel->log(line);
        }
    }
}

const std::string& ZephrodyneLogger::logLevelName(LogLevel level) {
    // Never destroyed: logging may go on while static objects are torn down at exit.
    static const auto* const names = new std::array<std::string, LevelCount + 1>{
        "DEPRECATED", "ERROR", "WARNING", "INFO", "DEBUG", "TRACE", "UNKNOWN"};
    return (*names)[IsLevel(level) ? level : LevelCount];
}

void ZephrodyneLogger::enable(LogLevel level) {
    if (IsLevel(level)) {
        enabled_[level] = true;
    }
}

void ZephrodyneLogger::disable(LogLevel level) {
    if (IsLevel(level)) {
        enabled_[level] = false;
    }
}

bool ZephrodyneLogger::isEnabled(LogLevel level) const { return IsLevel(level) && enabled_[level]; }

}  // namespace Logging
}  // namespace API
