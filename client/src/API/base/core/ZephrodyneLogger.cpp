/*
 * Formats a line once per Log call and passes it to the channels that report themselves open.
 * Channels are kept as plain pointers and matched by address on removal. The flag methods and the
 * name look-up share IsLevel as the range check that keeps a stray number from indexing outside
 * their arrays.
 */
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

ZephrodyneLogger& ZephrodyneLogger::GetInstance() {
    static ZephrodyneLogger* const instance = new ZephrodyneLogger;
    return *instance;
}

// In enumerator order: DEPRECATED, ERROR and WARNING start enabled, INFO, DEBUG and TRACE
// disabled.
ZephrodyneLogger::ZephrodyneLogger() : enabled_{true, true, true, false, false, false} {}

ZephrodyneLogger::~ZephrodyneLogger() = default;

void ZephrodyneLogger::AddLogChannel(Channel::LogChannel& channel) { channels_.push_back(&channel); }

void ZephrodyneLogger::RemoveLogChannel(Channel::LogChannel& channel) {
    // std::remove only shifts the kept pointers forward; erase then cuts off the left-over tail.
    channels_.erase(std::remove(channels_.begin(), channels_.end(), &channel), channels_.end());
}

void ZephrodyneLogger::Log(LogLevel level, const std::string& text) {
    if (channels_.empty()) {
        return;
    }
    const std::string line = "[" + LogLevelName(level) + "] " + text;
    for (Channel::LogChannel* channel : channels_) {
        if (channel->IsOpen()) {
            channel->Log(line);
        }
    }
}

const std::string& ZephrodyneLogger::LogLevelName(LogLevel level) {
    // Never destroyed: logging may go on while static objects are torn down at exit.
    static const auto* const names = new std::array<std::string, LevelCount + 1>{
        "DEPRECATED", "ERROR", "WARNING", "INFO", "DEBUG", "TRACE", "UNKNOWN"};
    // LevelCount is the index of the extra seventh name, so a level of 9 gives "UNKNOWN".
    return (*names)[IsLevel(level) ? level : LevelCount];
}

void ZephrodyneLogger::Enable(LogLevel level) {
    if (IsLevel(level)) {
        enabled_[level] = true;
    }
}

void ZephrodyneLogger::Disable(LogLevel level) {
    if (IsLevel(level)) {
        enabled_[level] = false;
    }
}

bool ZephrodyneLogger::IsEnabled(LogLevel level) const { return IsLevel(level) && enabled_[level]; }

}  // namespace Logging
}  // namespace API
