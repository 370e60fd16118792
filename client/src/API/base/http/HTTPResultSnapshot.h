#pragma once
// The cumulative HTTP counters of one HTTP session as of its last refresh, with the getters and
// attributes of HTTPResultCounters. Made by the session information in its Initialize, refreshed
// once then (a failure leaves the constructor and no snapshot exists); afterwards refreshed on
// its own, by a description, or batched with the other HTTP snapshots of its server. It has no
// server object: it asks with the session information's connection and remote id.
//
// A refresh is taken whole or not at all: a failed request or a reply that does not decode
// leaves the counters and the refresh time stamp as they were.

#include "http/HTTPResultCounters.h"
#include "Quorvane/Communication/Commands/HTTPSessionInfo.h"
#include "results/SessionResults.h"

namespace API {

class HTTPSessionInfo;

class HTTPResultSnapshot
    : public SessionResultSnapshot<HTTPResultSnapshot,
                                   Quorvane::Communication::HTTP::SessionInfo::GetCumulativeSnapshot,
                                   HTTPResultCounters, HTTPSessionInfo> {
public:
    // Object name "HTTPResultSnapshot", below `session`; refreshes once. Registers
    // "Cumulative/Interval" ("Cumulative") and the 17 counter attributes.
    explicit HTTPResultSnapshot(HTTPSessionInfo& session);
    ~HTTPResultSnapshot() override;

    // Counter 130 ("TimeSnapshotRequested") of the last reply taken.
    long long RefreshTimestampGet() const;
    // The server's time of the last reply taken.
    long long TimeSnapshotRequested() const;
};

}  // namespace API
