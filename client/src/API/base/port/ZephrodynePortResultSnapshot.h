#pragma once
// The receive counters of a traffic port as of its last refresh: the unicast and broadcast
// counters as the server sent them, and the all-frames counters merged from the two. Made by the
// port on first request and refreshed once then; afterwards refreshed on its own or batched with
// the other results of its server.
//
// A reply is taken whole or not at all: a failed request or a reply that does not decode leaves
// the counters as they were. When the sampling interval (asked when neither map carries an
// interval duration) cannot be had, the refresh time stamp and the unicast and broadcast views
// take the reply, the RxAll view keeps its counters, and the interval's error leaves. A batched
// refresh asks the interval of every snapshot that needs it before any takes its reading, so
// there such a failure leaves every snapshot as it was.

#include <functional>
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
    struct RefreshTraits : OwnedResult::RefreshTraits {
        static constexpr bool AsksInterval = true;
    };
    void setResult(const Record& record);
    // The batched refresh's side (RefreshableResultImpl.h): whether taking `record` asks the
    // sampling interval, taking it with the interval asked before, and asking it.
    static bool NeedsInterval(const Record& record);
    void setResult(const Record& record, const std::function<long long()>& samplingInterval);
    long long SamplingIntervalDurationGet() const;

    PrivateState<ZephrodynePortResultSnapshot, Impl> impl_;
};

}  // namespace API
