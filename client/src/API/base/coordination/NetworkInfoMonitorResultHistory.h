#pragma once
// The samples of a network monitor, downloaded on every refresh (alone, or batched with the
// histories of other monitors on the same connection) and kept oldest first. Samples merge by
// the insert rule of every result history (results/MergeSample.h): a sample of a time stamp
// already held updates that sample in place, an older one is dropped, a newer one appended. A
// reply is checked whole before anything changes: an incomplete interface record raises
// std::out_of_range "map::at:  key not found" and leaves the history as it was.
//
// The sampling interval is a setting of the server's sampler: read once and kept, or set (which
// empties the history, since the samples then change their meaning).

#include <cstddef>
#include <memory>
#include <vector>

#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "results/AbstractRefreshableResult.h"
#include "results/RefreshableResultImpl.h"
#include "Quorvane/Communication/Commands/MobileDevice.h"

namespace API {

class NetworkInfoMonitor;
class NetworkInfoMonitorResultData;

class NetworkInfoMonitorResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<NetworkInfoMonitorResultHistory,
                                    Quorvane::Communication::MobileDevice::NetworkInfoMonitorHistoryGet>,
      public proxy::Proxiable<NetworkInfoMonitorResultHistory> {
    friend class API::RefreshableResultImpl<NetworkInfoMonitorResultHistory,
                                       Quorvane::Communication::MobileDevice::NetworkInfoMonitorHistoryGet>;

public:
    using Record = Quorvane::Communication::MobileDevice::NetworkInfoMonitorResultHistory;

    // Object name "NetworkInfoMonitorResultHistory" below the monitor; sends nothing.
    explicit NetworkInfoMonitorResultHistory(NetworkInfoMonitor& monitor);
    ~NetworkInfoMonitorResultHistory() override;

    // "Sampling.IntervalDuration" and "Refresh.Timestamp".
    void RegisterAttributes() override;
    void Finalize() override;
    // One request for the monitor's samples, merged as described above.
    void RefreshImpl() override;

    // Merges one reply as a refresh does.
    void AcceptResult(const Record& record);
    // The monitor's id as the entry of a batched refresh; every record of a batched reply is
    // checked (CheckResult) before any is taken.
    struct RefreshTraits : API::RefreshTraits {
        static constexpr BatchEntry Entry = BatchEntry::Arguments;
        static constexpr bool ChecksResult = true;
    };
    void AppendToBatch(Batch& batch) const;

    // Drops every sample, the newest first; sends nothing.
    void Clear();
    // Nanoseconds: asked from the server once, then kept.
    long long SamplingIntervalDurationGet() const;
    // Once the server took it: kept, and every sample dropped.
    void SamplingIntervalDurationSet(long long duration);

    // Oldest first; the samples stay owned by the history.
    std::vector<NetworkInfoMonitorResultData*> IntervalGet() const;
    std::size_t IntervalLengthGet() const;
    // API::PrivateExceptions::OutOfRange past the end, for a time stamp that no sample has, and
    // for an empty history.
    NetworkInfoMonitorResultData* IntervalGetByIndex(std::size_t index) const;
    NetworkInfoMonitorResultData* IntervalGetByTime(long long timestamp) const;
    // The newest closed interval: the one before the last (the last is still running), or the
    // only one.
    NetworkInfoMonitorResultData* IntervalLatestGet() const;
    // The server's time of the last reply taken; 0 before the first.
    long long RefreshTimestampGet() const;

private:
    // Raises for a reply that cannot be taken whole; changes nothing.
    static void CheckResult(const Record& record);
    void setResult(const Record& record);

    class Impl;
    PrivateState<NetworkInfoMonitorResultHistory, Impl> impl_;
};

}  // namespace API
