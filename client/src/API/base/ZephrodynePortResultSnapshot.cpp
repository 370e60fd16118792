/*
 * Holds the latest receive counters of a port as three views: unicast, broadcast and a merged
 * total. Construction makes the first refresh, which sends the port's remote id and ends in
 * setResult, where the views are filled. Each later refresh takes the same path and overwrites the
 * previous numbers, so no past values are kept. Clear puts empty views in their place until the
 * next refresh.
 */
#include "ZephrodynePortResultSnapshot.h"

#include <stdexcept>

#include "ChildObject.h"
#include "CounterValues.h"
#include "Duration.h"
#include "ZephrodynePort.h"
#include "ZephrodynePortResultHistory.h"
#include "ZephrodynePortResultRxData.h"

namespace API {

using RxData = ZephrodynePortResultRxData;

class ZephrodynePortResultSnapshot::Impl {
public:
    Impl(ZephrodynePort& port, ZephrodynePortResultSnapshot& self) : port(port), self(self) {}
    // The views go in the order broadcast, unicast, all.
    ~Impl() {
        broadcast.reset();
        unicast.reset();
        all.reset();
    }

    // Passes the counters together with a factory, so a new view is constructed only if FillView
    // calls for one. The view's parent is the snapshot object, which is why Impl keeps a reference
    // to it.
    void place(ChildObject<RxData>& slot, RxData::CounterType type, const RxData::Counters& counters) {
        FillView(slot, counters, [&] { return new RxData(self, type, counters); });
    }

    ZephrodynePort& port;
    ZephrodynePortResultSnapshot& self;
    ChildObject<RxData> all;
    ChildObject<RxData> unicast;
    ChildObject<RxData> broadcast;
    long long refreshTimestamp = 0;
};

ZephrodynePortResultSnapshot::ZephrodynePortResultSnapshot(ZephrodynePort& port)
    : AbstractRefreshableResult(port, "ZephrodynePortResultSnapshot"), impl_(std::make_unique<Impl>(port, *this)) {
    // Goes through impl_ for the port and its client, so it can only run once the initialiser list
    // has set impl_.
    RefreshImpl();
}

ZephrodynePortResultSnapshot::~ZephrodynePortResultSnapshot() = default;

void ZephrodynePortResultSnapshot::Initialize() {
    RegisterAttributeImpl("Timestamp", [this] { return ToStringImpl(Duration(TimestampGet()), Identity<Duration>()); });
    RegisterAttributeImpl("Refresh.Timestamp",
                          [this] { return ToStringImpl(Duration(RefreshTimestampGet()), Identity<Duration>()); });
    AbstractObject::Initialize();
}

void ZephrodynePortResultSnapshot::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void ZephrodynePortResultSnapshot::RefreshImpl() { RefreshAlone(*this, *impl_->port.getClient()); }

void ZephrodynePortResultSnapshot::AppendToBatch(Batch& batch) const { batch.Emplace(impl_->port.getRemoteId()); }

void ZephrodynePortResultSnapshot::setResult(const Record& record) {
    Impl& i = *impl_;
    const Quorvane::Communication::Port::Snapshot& counters = record.counters;
    // Everything that can fail comes before the first change.
    const RxData::Counters all = Detail::MergeRxAll(counters.unicast, counters.broadcast, [&] {
        // The interval belongs to the port's result history, which asks the server for it. This
        // may throw, and at this point the old views and refresh time are still untouched.
        return i.port.ResultHistoryGet()->SamplingIntervalDurationGet();
    });
    i.refreshTimestamp = record.timestamp;
    i.place(i.unicast, RxData::RxUnicast, counters.unicast);
    i.place(i.broadcast, RxData::RxBroadcast, counters.broadcast);
    i.place(i.all, RxData::RxAll, all);
}

void ZephrodynePortResultSnapshot::Clear() {
    Impl& i = *impl_;
    i.refreshTimestamp = 0;
    // Clear assigns new view objects rather than emptying the old ones, so callers should fetch
    // the views again afterwards.
    i.unicast = ChildObject<RxData>(new RxData(*this, RxData::RxUnicast, {}));
    i.broadcast = ChildObject<RxData>(new RxData(*this, RxData::RxBroadcast, {}));
    i.all = ChildObject<RxData>(new RxData(*this, RxData::RxAll, {}));
}

// This is the time stamp among the unicast counters, whereas RefreshTimestampGet returns the one
// that came with the reply as a whole.
long long ZephrodynePortResultSnapshot::TimestampGet() const { return impl_->unicast->TimestampGet(); }

long long ZephrodynePortResultSnapshot::IntervalDurationGet() const { return impl_->unicast->IntervalDurationGet(); }

ZephrodynePortResultRxData* ZephrodynePortResultSnapshot::RxUnicastGet() { return impl_->unicast.Get(); }

ZephrodynePortResultRxData* ZephrodynePortResultSnapshot::RxBroadcastGet() { return impl_->broadcast.Get(); }

ZephrodynePortResultRxData* ZephrodynePortResultSnapshot::RxAllGet() { return impl_->all.Get(); }

long long ZephrodynePortResultSnapshot::RefreshTimestampGet() const { return impl_->refreshTimestamp; }

}  // namespace API
