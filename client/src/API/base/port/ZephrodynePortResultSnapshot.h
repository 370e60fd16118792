#pragma once
// The receive counters of a traffic port as of its last refresh: the unicast and broadcast
// counters as the server sent them, and the all-frames counters merged from the two. Made by the
// port on first request and refreshed once then; afterwards refreshed on its own or batched with
// the other results of its server.
//
// A failed request or a reply that does not decode leaves the counters as they were. A reply
// is taken in order: the refresh time stamp, the unicast and broadcast views, then the RxAll
// merge (its warnings logged once). When the merge cannot have the sampling interval (asked
// of the port's history, made when the port has none, when neither map carries an interval
// duration), the RxAll view keeps its counters and the error leaves; the rest stays taken,
// alone or in a batch.

#include <memory>

#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/Port.h"
#include "results/OwnedResult.h"

namespace API {

class ZephrodynePort;
class ZephrodynePortResultRxData;

class ZephrodynePortResultSnapshot
    : public OwnedResult<ZephrodynePortResultSnapshot, Quorvane::Communication::Port::GetCounters, ZephrodynePort>,
      public proxy::Proxiable<ZephrodynePortResultSnapshot> {
    friend class API::RefreshableResultImpl<ZephrodynePortResultSnapshot, Quorvane::Communication::Port::GetCounters>;

public:
    // Object name "ZephrodynePortResultSnapshot", below `port`; refreshes once (an error leaves
    // the constructor).
    explicit ZephrodynePortResultSnapshot(ZephrodynePort& port);
    ~ZephrodynePortResultSnapshot() override;

    // Registers "Timestamp" and "Refresh.Timestamp".
    void RegisterAttributes() override;
    void Finalize() override;

    // Replaces the three views by empty ones and sets the refresh time stamp to 0; sends nothing.
    void Clear();

    // Counters 120 and 170 of the unicast view.
    long long TimestampGet() const;
    long long IntervalDurationGet() const;
    ZephrodynePortResultRxData* RxUnicastGet();
    ZephrodynePortResultRxData* RxBroadcastGet();
    ZephrodynePortResultRxData* RxAllGet();
    // The server's time of the last reply taken; 0 after Clear.
    long long RefreshTimestampGet() const;

private:
    class Impl;
    void setResult(const Record& record);

    PrivateState<ZephrodynePortResultSnapshot, Impl> impl_;
};

}  // namespace API
