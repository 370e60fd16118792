#pragma once
// One sample of the aggregate counters of an HTTP multi-client or multi-server, as its history
// (HTTPMultiResultHistory) keeps it, with the getters, attributes and by-name view of
// HTTPMultiResultCounters. The history creates, updates and owns its samples; a sample's parent
// is the history, but it stays out of the history's child list, so descriptions and refreshes of
// the history do not visit it. A sample sends nothing.

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "httpmulti/HTTPMultiResultCounters.h"

namespace API {

class HTTPMultiResultHistory;

class HTTPMultiResultData : public AbstractObject,
                            public HTTPMultiResultCounters,
                            public proxy::Proxiable<HTTPMultiResultData> {
public:
    // Object name "HTTPMultiResultData", below `history` but not in its child list.
    HTTPMultiResultData(HTTPMultiResultHistory& history, const Counters& counters);
    ~HTTPMultiResultData() override;

    // Registers the eleven counter attributes.
    void RegisterAttributes() override;
    void Finalize() override;

    // Takes `counters`, a newer reading of the same time stamp, as they came (the by-name view
    // is rebuilt from them).
    void UpdateCounters(const Counters& counters);
};

}  // namespace API
