#include "Quorvane/Logging/Logging.h"

#include "Quorvane/Logging/Logger.h"

namespace Quorvane {
namespace Logging {
namespace Detail {

bool IsAllowed(LogLevel level) { return Logger::Instance().isAllowed(level); }
void SetTreshold(LogLevel level) { Logger::Instance().setTreshold(level); }
LogLevel GetTreshold() { return Logger::Instance().getTreshold(); }

LogHelper::~LogHelper() {
    try {
        Logger::Instance().log(level_, stream_.str());
    } catch (...) {
        // A failing sink (or a failed allocation) must not escape a destructor; the line is lost.
    }
}

}  // namespace Detail
}  // namespace Logging
}  // namespace Quorvane
