#pragma once
// Log statements. Write a line with
//
//     QUORVANE_LOG(Quorvane::Logging::WARNING) << "lost " << count << " replies";
//
// The level is tested first; when it is below the threshold nothing after the macro is
// evaluated or formatted. Otherwise the pieces are collected by a LogHelper and handed to the
// process-wide logger's sink, as written, when the statement ends. Sinks are installed through
// Quorvane/Logging/Logger.h.

#include <sstream>

#include "Quorvane/Logging/LogLevel.h"

namespace Quorvane {
namespace Logging {
namespace Detail {

// These reach the state of Logger::Instance().
bool IsAllowed(LogLevel level);
void SetTreshold(LogLevel level);
LogLevel GetTreshold();

// One line under construction; its destructor emits the line and lets no exception pass.
class LogHelper {
public:
    explicit LogHelper(LogLevel level) : level_(level) {}
    LogHelper(const LogHelper&) = delete;
    LogHelper& operator=(const LogHelper&) = delete;
    ~LogHelper();

    std::ostream& ss() { return stream_; }

private:
    LogLevel level_;
    std::ostringstream stream_;
};

}  // namespace Detail
}  // namespace Logging
}  // namespace Quorvane

// The level expression is evaluated once. The if/else form keeps the macro safe inside an
// unbraced if of the caller.
#define QUORVANE_LOG(level)                                                                          \
    if (const ::Quorvane::Logging::LogLevel quorvane_log_level_ = (level);                             \
        !::Quorvane::Logging::Detail::IsAllowed(quorvane_log_level_)) {                                \
    } else                                                                                            \
        ::Quorvane::Logging::Detail::LogHelper(quorvane_log_level_).ss()
