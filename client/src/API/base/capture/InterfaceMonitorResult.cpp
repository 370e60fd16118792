/*
 * Ties a refreshable result to its monitor, which is both its parent and a plain reference, so the
 * monitor must outlive it.
 */
#include "capture/InterfaceMonitorResult.h"

#include "capture/InterfaceMonitor.h"

namespace API {

InterfaceMonitorResult::InterfaceMonitorResult(InterfaceMonitor& monitor, const std::string& name)
    : AbstractRefreshableResult(monitor, name), monitor_(monitor) {}

InterfaceMonitorResult::~InterfaceMonitorResult() = default;

void InterfaceMonitorResult::Initialize() { AbstractRefreshableResult::Initialize(); }

}  // namespace API
