#pragma once
// One sample of an HTTP session's result history: the HTTP counters of one sampling interval
// (interval sample) or since the session started (cumulative sample), with the getters and
// attributes of HTTPResultCounters (the 17 counter attributes). The history creates, updates and
// owns its samples (see results/SessionResults.h); an update keeps the sample's kind. A sample
// sends nothing.

#include "http/HTTPResultCounters.h"
#include "results/SessionResults.h"

namespace API {

class HTTPResultHistory;

class HTTPResultData : public SessionResultSample<HTTPResultData, HTTPResultHistory, HTTPResultCounters> {
public:
    // Object name "HTTPResultData", below `history` but not in its child list.
    HTTPResultData(HTTPResultHistory& history, Counters counters, bool cumulative);
    ~HTTPResultData() override;

    // Replaces every counter by `counters`, as they came; the kind stays.
    void update(Counters counters);

    // Counter 130.
    long long TimeSnapshotRequested() const;
};

}  // namespace API
