/*
 * Passes lines to the current sink, holding the lock only to copy or swap its pointer, so a sink
 * may itself log or replace the sink without deadlock.
 */
#include "Quorvane/Logging/Logger.h"

namespace Quorvane {
namespace Logging {

void LoggerImpl::setFlushFunction(const FlushFunction& sink) {
    std::shared_ptr<const FlushFunction> replacement;
    if (!sink.empty()) replacement = std::make_shared<const FlushFunction>(sink);
    {
        std::lock_guard<std::mutex> lock(sinkMutex_);
        sink_.swap(replacement);
    }
    // `replacement` now holds the previous sink; it is released here, outside the lock.
}

std::shared_ptr<const FlushFunction> LoggerImpl::currentSink() const {
    std::lock_guard<std::mutex> lock(sinkMutex_);
    return sink_;
}

void LoggerImpl::flush(const LogLine& line) const {
    // The local pointer keeps the sink alive during the call, even if another thread replaces it
    // meanwhile.
    if (const auto sink = currentSink()) (*sink)(line);
}

void LoggerImpl::do_log(LogLevel level, const std::string& text) const {
    if (const auto sink = currentSink()) (*sink)(LogLine(level, text));
}

Logger& Logger::Instance() {
    static Logger* const instance = new Logger();
    return *instance;
}

}  // namespace Logging
}  // namespace Quorvane
