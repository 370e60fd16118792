#pragma once
// The counters of an interface monitor as the server last reported them, with the server's time
// of that reply. Made by the monitor on its first ResultGet (with a first refresh) and owned by
// it; it is among the monitor's description children. Refreshed alone or batched with the other
// snapshots of its server (Zephrodyne::ResultsRefresh); a reply is taken whole or not at all.
// The getters read the last reply and send nothing (see InterfaceMonitorCounters.h); the
// snapshot has no server object of its own and asks with the monitor's id.

#include <memory>

#include "capture/InterfaceMonitorCounters.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/InterfaceMonitor.h"
#include "results/OwnedResult.h"

namespace API {

class InterfaceMonitor;

class InterfaceMonitorResultSnapshot
    : public OwnedResult<InterfaceMonitorResultSnapshot, Quorvane::Communication::InterfaceMonitor::GetCounters,
                         InterfaceMonitor>,
      public InterfaceMonitorCounters<InterfaceMonitorResultSnapshot>,
      public proxy::Proxiable<InterfaceMonitorResultSnapshot> {
    friend class API::RefreshableResultImpl<InterfaceMonitorResultSnapshot,
                                       Quorvane::Communication::InterfaceMonitor::GetCounters>;

public:
    // Object name "InterfaceMonitorResultSnapshot" below the monitor; refreshes once (an error
    // leaves the constructor).
    explicit InterfaceMonitorResultSnapshot(InterfaceMonitor& monitor);
    ~InterfaceMonitorResultSnapshot() override;

    // the fourteen counters and "Refresh.Timestamp".
    void RegisterAttributes() override;
    void Finalize() override;

    // The server's time of the last reply taken; 0 after Clear.
    long long RefreshTimestampGet() const;
    // Forgets every counter and the refresh time stamp; sends nothing.
    void Clear();

    const Counters& CountersGet() const;

private:
    class Impl;
    void setResult(const Record& record);

    PrivateState<InterfaceMonitorResultSnapshot, Impl> impl_;
};

}  // namespace API
