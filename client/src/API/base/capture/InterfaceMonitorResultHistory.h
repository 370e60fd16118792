#pragma once
// The sample buffer of an interface monitor, on the client: each refresh fetches the server's
// history and merges its samples into two lists, cumulative and interval, each oldest first, by
// the one insert rule of MergeSample.h (a held time stamp updates that sample, an older one is
// dropped, a newer one is appended), so a sample the server reports again is never held twice.
// A sample without a time stamp counts as time 0. IntervalLatestGet answers the sample appended
// last. Made by the monitor on its first ResultHistoryGet (with a first refresh) and owned by
// it; it is among the monitor's description children, its samples are not among its own.
//
// The sampling settings are the monitor's (InterfaceMonitor.h): one cache for both objects.
// The history has no server object of its own and asks with the monitor's id.

#include <cstddef>
#include <vector>

#include "capture/InterfaceMonitorResultData.h"
#include "Quorvane/Communication/Commands/InterfaceMonitor.h"
#include "results/OwnedHistory.h"

namespace API {

class InterfaceMonitor;

struct InterfaceMonitorHistoryTraits {
    static constexpr const char* LogName = "InterfaceMonitor History";
    static constexpr bool LastIntervalIsClosed = true;
    static constexpr bool SamplingIsOwners = true;
};

class InterfaceMonitorResultHistory
    : public OwnedHistory<InterfaceMonitorResultHistory, Quorvane::Communication::InterfaceMonitor::GetHistoryCounters,
                          InterfaceMonitor, InterfaceMonitorResultData, InterfaceMonitorHistoryTraits> {
    friend class API::RefreshableResultImpl<InterfaceMonitorResultHistory,
                                       Quorvane::Communication::InterfaceMonitor::GetHistoryCounters>;

public:
    // Object name "InterfaceMonitorResultHistory" below the monitor; refreshes once (an error
    // leaves the constructor).
    explicit InterfaceMonitorResultHistory(InterfaceMonitor& monitor);
    ~InterfaceMonitorResultHistory() override;

    // "Refresh.Timestamp", "Sampling.Interval" and "Sampling.BufferLength" (the last
    // two ask the server while unknown).
    void RegisterAttributes() override;

private:
    void setResult(const Record& record);
};

}  // namespace API
