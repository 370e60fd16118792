#pragma once
// The cumulative TCP counters of one TCP session as of its last refresh, with the getters and
// attributes of TCPResultCounters. Made by the session information in its Initialize, refreshed
// once then (a failure leaves the constructor and no snapshot exists); afterwards refreshed on
// its own, by a description, or batched with the other TCP snapshots of its server. It has no
// server object: it asks with the session information's connection and remote id.
//
// A refresh is taken whole or not at all: a failed request or a reply that does not decode
// leaves the counters and the refresh time stamp as they were.

#include <map>

#include "Quorvane/Communication/Commands/TCPSessionInfo.h"
#include "results/SessionResults.h"
#include "tcp/TCPResultCounters.h"

namespace API {

class TCPSessionInfo;

class TCPResultSnapshot
    : public SessionResultSnapshot<TCPResultSnapshot, Quorvane::Communication::TCP::SessionInfo::GetCumulativeSnapshot,
                                   TCPResultCounters, TCPSessionInfo> {
public:
    // Object name "TCPResultSnapshot", below `info`; refreshes once. Registers
    // "Cumulative/Interval" ("Cumulative"), the 38 counter attributes and the two rates.
    explicit TCPResultSnapshot(TCPSessionInfo& info);
    ~TCPResultSnapshot() override;

    // The server's time of the last reply taken (not counter 100).
    long long RefreshTimestampGet() const;
    // Replaces every counter by `counters`, as they came; the refresh time stamp stays.
    void update(std::map<CounterId, long long> counters);
};

}  // namespace API
