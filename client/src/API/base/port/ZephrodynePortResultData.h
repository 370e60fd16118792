#pragma once
// One sample of a port's result history: cumulative or interval counters of one sampling
// interval, split into the unicast, broadcast and all-frames views. The sample's parent is the
// history, but it stays out of the history's child list, so descriptions and refreshes of the
// object tree do not visit the samples; the history's lists own them.

#include <functional>
#include <memory>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Port.h"
#include "results/ResultDataType.h"

namespace API {

class ZephrodynePortResultHistory;
class ZephrodynePortResultRxData;

class ZephrodynePortResultData : public AbstractObject, public proxy::Proxiable<ZephrodynePortResultData> {
public:
    // Object name "ZephrodynePortResultData". A snapshot whose two maps both lack the interval
    // duration takes it from `samplingInterval` (see Detail::MergeRxAll); an error of that call
    // leaves the constructor.
    ZephrodynePortResultData(ZephrodynePortResultHistory& history, const Quorvane::Communication::Port::Snapshot& snapshot,
                             ResultDataType type, const std::function<long long()>& samplingInterval);
    ~ZephrodynePortResultData() override;

    // Registers "Snapshot.Type" and "Timestamp".
    void RegisterAttributes() override;
    void Finalize() override;

    // Takes the unicast and broadcast counters of `other` (a sample of the same time), then
    // merges RxAll from them again, which asks the history's sampling interval when neither
    // carries an interval duration (an error of that leaves RxAll as it was). Type, identity and
    // views stay.
    void UpdateCounters(const ZephrodynePortResultData& other);

    ResultDataType TypeGet() const;
    // Counters 120 and 170 of the unicast view.
    long long TimestampGet() const;
    long long IntervalDurationGet() const;
    ZephrodynePortResultRxData* RxUnicastGet();
    ZephrodynePortResultRxData* RxBroadcastGet();
    ZephrodynePortResultRxData* RxAllGet();

private:
    class Impl;
    PrivateState<ZephrodynePortResultData, Impl> impl_;
};

}  // namespace API
