#pragma once
// The cumulative aggregate counters of an HTTP multi-client or multi-server as of its last
// refresh, with the getters, attributes and by-name view of HTTPMultiResultCounters, and the
// client's clock at the time they were taken (microseconds, as nanoseconds).
//
// The owner makes it on first request with Create, which fetches the counters once (a failure
// leaves Create and no snapshot exists); afterwards it is refreshed on its own, by a description,
// or batched with the other snapshots of its kind on its server: client snapshots and server
// snapshots form separate groups, each with its own command. It has no server object: it asks
// with its owner's connection and remote id.
//
// A refresh is taken whole or not at all: a failed request or a reply that does not decode
// (a counter map whose two lists differ in length) leaves the counters, the by-name view and the
// refresh time as they were.

#include "core/Proxy.h"
#include "httpmulti/HTTPMultiResultCounters.h"
#include "core/RemoteObject.h"
#include "results/AbstractRefreshableResult.h"

namespace API {

class HTTPMultiClient;
class HTTPMultiServer;

class HTTPMultiResultSnapshot : public AbstractRefreshableResult,
                                public RemoteObject<HTTPMultiResultSnapshot, NoDestroy>,
                                public HTTPMultiResultCounters,
                                public proxy::Proxiable<HTTPMultiResultSnapshot> {
public:
    // A new snapshot of `owner` (object name "HTTPMultiResultSnapshot", not yet initialized),
    // refreshed once; the caller owns it (a child handle, which initializes it).
    static HTTPMultiResultSnapshot* Create(HTTPMultiClient& owner);
    static HTTPMultiResultSnapshot* Create(HTTPMultiServer& owner);
    ~HTTPMultiResultSnapshot() override;

    // Registers the eleven counter attributes.
    void RegisterAttributes() override;
    void Finalize() override;

    // The client's clock when the counters were taken: nanoseconds since the epoch, a multiple
    // of 1000; kept by a failed refresh.
    long long RefreshTimestampGet() const noexcept;

    // Takes one counter map (the store step of a single or batched refresh).
    void setResult(const Counters& counters);

protected:
    HTTPMultiResultSnapshot(AbstractObject& owner, const Quorvane::RPC::AbstractClientObject& remote);

private:
    long long refreshTimestamp_ = 0;
};

}  // namespace API
