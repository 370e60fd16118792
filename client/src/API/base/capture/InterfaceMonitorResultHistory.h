#pragma once
// The sample buffer of an interface monitor, on the client: each refresh fetches the server's
// history and merges its samples into two lists, cumulative and interval, each oldest first, by
// the one insert rule of MergeSample.h (a held time stamp updates that sample, an older one is
// dropped, a newer one is appended), so a sample the server reports again is never held twice.
// A sample without a time stamp counts as time 0. IntervalLatestGet answers the sample appended
// last. Made by the monitor on its first ResultHistoryGet (with a first refresh) and owned by
// it; it is among the monitor's description children, its samples are not among its own.
//
// The history has no server object of its own and asks with the monitor's id. Its sampling
// settings are the monitor's four commands, with caches of its own: a read asks only while the
// setting is unknown and keeps the answer; a write goes out without waiting and is kept whatever
// the server makes of it, and the samples stay. The monitor keeps caches of its own as well, so a
// value set through one of the two is not seen by the other once that one knows a value.

#include <cstddef>
#include <vector>

#include "capture/InterfaceMonitorResultData.h"
#include "Quorvane/Communication/Commands/InterfaceMonitor.h"
#include "results/CachedSampling.h"
#include "results/OwnedHistory.h"

namespace API {

class InterfaceMonitor;

struct InterfaceMonitorHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "InterfaceMonitor History";
    static constexpr bool LastIntervalIsClosed = true;
    ZEPH_SAMPLING_COMMANDS(Quorvane::Communication::InterfaceMonitor, GetIntervalBufferLength, SetIntervalBufferLength);
    static constexpr SamplingCache Cache = SamplingCache::KeepAnswer;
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

    long long SamplingIntervalDurationGet() const override;
    void SamplingIntervalDurationSet(long long duration) override;
    long long SamplingBufferLengthGet() const override;
    void SamplingBufferLengthSet(long long length) override;

private:
    void setResult(const Record& record);

    mutable CachedSampling<InterfaceMonitorHistoryTraits> sampling_;
};

}  // namespace API
