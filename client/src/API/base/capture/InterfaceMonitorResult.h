#pragma once
// The base of the two results of an interface monitor (InterfaceMonitorResultSnapshot,
// InterfaceMonitorResultHistory): a refreshable result below the monitor, owned by it, with no
// server object of its own: it asks with the monitor's id, over the monitor's connection.

#include <string>

#include "results/AbstractRefreshableResult.h"

namespace API {

class InterfaceMonitor;

class InterfaceMonitorResult : public AbstractRefreshableResult {
public:
    ~InterfaceMonitorResult() override;

    void Initialize() override;

protected:
    InterfaceMonitorResult(InterfaceMonitor& monitor, const std::string& name);

    InterfaceMonitor& monitor_;
};

}  // namespace API
