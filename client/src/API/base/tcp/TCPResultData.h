#pragma once
// One sample of a TCP session's result history: the TCP counters of one sampling interval
// (interval sample) or since the session started (cumulative sample), with the getters and
// attributes of TCPResultCounters (the 38 counter attributes). The history creates, updates and
// owns its samples (see results/SessionResults.h). A sample sends nothing.

#include <map>

#include "results/SessionResults.h"
#include "tcp/TCPResultCounters.h"

namespace API {

class TCPResultHistory;

class TCPResultData : public SessionResultSample<TCPResultData, TCPResultHistory, TCPResultCounters> {
public:
    // Object name "TCPResultData", below `history` but not in its child list.
    TCPResultData(TCPResultHistory& history, Counters counters);
    ~TCPResultData() override;

    // Replaces every counter by `counters`, as they came.
    void update(std::map<CounterId, long long> counters);
};

}  // namespace API
