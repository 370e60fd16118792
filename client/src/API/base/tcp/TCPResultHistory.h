#pragma once
// The TCP counters of one TCP session sampled by the server at a fixed interval: each refresh
// fetches the server's sample buffer and merges it into two lists kept on the client, one of
// cumulative and one of interval samples, by the one insert rule of the result histories
// (results/MergeSample.h: a sample whose time stamp is held updates that sample in place, an
// older one is dropped with a warning, a newer one is appended). The lists grow until Clear or a
// new sampling interval empties them.
//
// Made by the session information on first request; it sends nothing when built and refreshes
// once in Initialize (a failure there leaves no history). It has no server object: it asks with
// the session information's connection and remote id. The sampling settings are asked from the
// server once and then answered from the copy that reads and successful sets keep.
//
// A reply is taken whole or not at all: a failed request, a reply that does not decode, or a
// sample without its time stamp (counter 100; CounterUnavailable for "TimeSnapshotCreated")
// leaves both lists and the refresh time stamp as they were.

#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/TCPSessionInfo.h"
#include "results/AbstractRefreshableResult.h"
#include "results/RefreshableResultImpl.h"
#include "results/SampledResultHistory.h"
#include "tcp/TCPResultData.h"

namespace API {

class TCPSessionInfo;

namespace Detail {

struct TCPHistoryTraits {
    static constexpr const char* LogName = "TCP History";
    using GetIntervalDuration = Quorvane::Communication::TCP::SessionInfo::GetIntervalDuration;
    using SetIntervalDuration = Quorvane::Communication::TCP::SessionInfo::SetIntervalDuration;
    using GetIntervalCount = Quorvane::Communication::TCP::SessionInfo::GetBufferLength;
    using SetIntervalCount = Quorvane::Communication::TCP::SessionInfo::SetIntervalBufferLength;
    static constexpr Quorvane::Communication::TCP::SessionInfo::CounterId TimestampId =
        Quorvane::Communication::TCP::SessionInfo::CounterId::TimeSnapshotCreated;
};

}  // namespace Detail

class TCPResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<TCPResultHistory,
                                    Quorvane::Communication::TCP::SessionInfo::GetCombinedSnapshotHistory>,
      public SampledResultHistory<TCPResultData, Detail::TCPHistoryTraits>,
      public proxy::Proxiable<TCPResultHistory> {
    friend class RefreshableResultImpl<TCPResultHistory,
                                       Quorvane::Communication::TCP::SessionInfo::GetCombinedSnapshotHistory>;

public:
    // Object name "TCPResultHistory", below `info`; sends nothing.
    explicit TCPResultHistory(TCPSessionInfo& info);
    ~TCPResultHistory() override;

    // "Refresh timestamp", "Sampling interval duration" and "Sampling buffer length" (the last
    // two ask the server while unknown).
    void RegisterAttributes() override;
    // Refreshes once.
    void Initialize() override;
    void Finalize() override;
    void RefreshImpl() override;

    TCPSessionInfo& GetTCPSessionInfo() const;

private:
    void AppendToBatch(Batch& batch) const;
    void setResult(const Record& record);

    TCPSessionInfo& info_;
};

}  // namespace API
