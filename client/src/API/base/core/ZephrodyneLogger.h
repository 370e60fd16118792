#pragma once
// The API's own logger: six levels with an enable flag each, and a list of output channels that
// it does not own. Nothing in the library adds a channel; code that wants the API's lines in a
// file adds a FileLogChannel and removes it before destroying it. Not thread-safe: one thread at
// a time.

#include <string>
#include <vector>

#include "core/LogChannel.h"

namespace API {
namespace Logging {

class ZephrodyneLogger {
public:
    enum LogLevel : int { DEPRECATED = 0, ERROR = 1, WARNING = 2, INFO = 3, DEBUG = 4, TRACE = 5 };

    // The process-wide logger. It is never destroyed, so it may be used during process exit.
    static ZephrodyneLogger& GetInstance();

    ZephrodyneLogger();
    ZephrodyneLogger(const ZephrodyneLogger&) = delete;
    ZephrodyneLogger& operator=(const ZephrodyneLogger&) = delete;
    virtual ~ZephrodyneLogger();

    // A channel added twice gets every line twice.
    void AddLogChannel(Channel::LogChannel& channel);
    // Removes every occurrence of the channel; the others keep their order.
    void RemoveLogChannel(Channel::LogChannel& channel);

    // Hands "[<level name>] <text>" to every open channel, in the order they were added. The
    // enable flags are not consulted: callers that filter ask IsEnabled first.
    void Log(LogLevel level, const std::string& text);

    // "DEPRECATED" to "TRACE"; "UNKNOWN" for a value outside the six levels.
    static const std::string& LogLevelName(LogLevel level);

    void Enable(LogLevel level);
    void Disable(LogLevel level);
    // False for a value outside the six levels.
    bool IsEnabled(LogLevel level) const;

private:
    static constexpr int LevelCount = 6;

    bool enabled_[LevelCount];
    std::vector<Channel::LogChannel*> channels_;
};

}  // namespace Logging
}  // namespace API
