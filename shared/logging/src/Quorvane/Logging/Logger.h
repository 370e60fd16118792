#pragma once
// The process-wide logger: one threshold and one optional sink. Lines reach the sink as they
// were written: no time stamp, no level word and no line end are added.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include <boost/function.hpp>

#include "Quorvane/Logging/LogLevel.h"

namespace Quorvane {
namespace Logging {

using LogLine = std::pair<LogLevel, std::string>;
using FlushFunction = boost::function<void(const LogLine&)>;

// The logger's state. The threshold is read without a lock; the sink is replaced under a lock
// and called outside it, so it may be replaced while other threads are logging.
class LoggerImpl {
public:
    LoggerImpl() = default;
    LoggerImpl(const LoggerImpl&) = delete;
    LoggerImpl& operator=(const LoggerImpl&) = delete;

    bool isAllowed(LogLevel level) const noexcept {
        return static_cast<int>(level) >= threshold_.load(std::memory_order_relaxed);
    }
    void setTreshold(LogLevel level) noexcept { threshold_.store(static_cast<int>(level), std::memory_order_relaxed); }
    LogLevel getTreshold() const noexcept { return static_cast<LogLevel>(threshold_.load(std::memory_order_relaxed)); }

    void setFlushFunction(const FlushFunction& sink);
    // Calls the sink with the line when one is set; does not test the threshold.
    void flush(const LogLine& line) const;
    void do_log(LogLevel level, const std::string& text) const;

private:
    std::shared_ptr<const FlushFunction> currentSink() const;

    std::atomic<int> threshold_{WARNING};
    mutable std::mutex sinkMutex_;
    std::shared_ptr<const FlushFunction> sink_;
};

class Logger {
public:
    Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // The process-wide logger, created on first use and never destroyed, so that code running
    // while the process exits can still log.
    static Logger& Instance();

    bool isAllowed(LogLevel level) const noexcept { return impl_.isAllowed(level); }
    void setTreshold(LogLevel level) noexcept { impl_.setTreshold(level); }
    LogLevel getTreshold() const noexcept { return impl_.getTreshold(); }

    // Emits the text at the given level, whatever the threshold.
    void log(LogLevel level, const std::string& text) { impl_.do_log(level, text); }
    // Installs a new sink (an empty function removes it); the previous one is destroyed once no
    // thread is calling it any more.
    void setFlushFunction(const FlushFunction& sink) { impl_.setFlushFunction(sink); }
    void flush(const LogLine& line) { impl_.flush(line); }

private:
    LoggerImpl impl_;
};

}  // namespace Logging
}  // namespace Quorvane
