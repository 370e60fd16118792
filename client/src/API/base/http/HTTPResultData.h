#pragma once
// One sample of an HTTP session's result history: the HTTP counters of one sampling interval
// (interval sample) or since the session started (cumulative sample), with the getters and
// attributes of HTTPResultCounters. The history creates, updates and owns its samples; a
// sample's parent is the history, but it stays out of the history's child list, so descriptions
// and refreshes of the history do not visit it. A sample sends nothing.

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "http/HTTPResultCounters.h"

namespace API {

class HTTPResultHistory;

class HTTPResultData : public AbstractObject, public HTTPResultCounters, public proxy::Proxiable<HTTPResultData> {
public:
    // Object name "HTTPResultData", below `history` but not in its child list.
    HTTPResultData(HTTPResultHistory& history, Counters counters, bool cumulative);
    ~HTTPResultData() override;

    // Registers the 17 counter attributes.
    void RegisterAttributes() override;
    void Initialize() override;
    void Finalize() override;

    // Counter 130.
    long long TimeSnapshotRequested() const;

    // Takes every counter of `other`, a newer reading of the same time stamp; counters that
    // `other` lacks become absent. The sample's kind stays.
    void UpdateCounters(const HTTPResultData& other);
};

}  // namespace API
