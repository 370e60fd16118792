#pragma once
// One sample of a TCP session's result history: the TCP counters of one sampling interval
// (interval sample) or since the session started (cumulative sample), with the getters and
// attributes of TCPResultCounters. The history creates, updates and owns its samples; a sample's
// parent is the history, but it stays out of the history's child list, so descriptions and
// refreshes of the history do not visit it. A sample sends nothing.

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "tcp/TCPResultCounters.h"

namespace API {

class TCPResultHistory;

class TCPResultData : public AbstractObject, public TCPResultCounters, public proxy::Proxiable<TCPResultData> {
public:
    // Object name "TCPResultData", below `history` but not in its child list.
    TCPResultData(TCPResultHistory& history, Counters counters);
    ~TCPResultData() override;

    // Registers the 38 counter attributes.
    void RegisterAttributes() override;
    void Initialize() override;
    void Finalize() override;

    // Takes every counter of `other`, a newer reading of the same time stamp; counters that
    // `other` lacks become absent.
    void UpdateCounters(const TCPResultData& other);
};

}  // namespace API
