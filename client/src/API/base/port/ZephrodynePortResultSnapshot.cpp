/*
 * Keeps the port's latest counter reading and serves its views, time stamps and attributes. The
 * constructor refreshes once; a reply is taken by setResult, which passes it on with a way to ask
 * for the sampling interval. The getters, Clear and setResult share the state behind impl_, which
 * Finalize releases.
 */
#include "port/ZephrodynePortResultSnapshot.h"

#include "results/CounterSnapshot.h"
#include "core/Duration.h"
#include "port/ZephrodynePort.h"
#include "port/ZephrodynePortResultHistory.h"
#include "port/ZephrodynePortResultRxData.h"
#include "port/ZephrodynePortResultViews.h"

namespace API {

using RxData = ZephrodynePortResultRxData;

class ZephrodynePortResultSnapshot::Impl {
public:
    CounterSnapshot<Detail::PortResultViewsTraits> snapshot;
};

ZephrodynePortResultSnapshot::ZephrodynePortResultSnapshot(ZephrodynePort& port)
    : OwnedResult(port, port, "ZephrodynePortResultSnapshot"), impl_(std::make_unique<Impl>()) {
    // Must follow the initialiser list, because taking the reply writes into impl_.
    RefreshImpl();
}

ZephrodynePortResultSnapshot::~ZephrodynePortResultSnapshot() = default;

void ZephrodynePortResultSnapshot::RegisterAttributes() {
    RegisterAttributeImpl("Timestamp", [this] { return ToStringImpl(Duration(TimestampGet()), Identity<Duration>()); });
    RegisterAttributeImpl("Refresh.Timestamp",
                          [this] { return ToStringImpl(Duration(RefreshTimestampGet()), Identity<Duration>()); });
    AbstractObject::RegisterAttributes();
}

void ZephrodynePortResultSnapshot::Finalize() {
    // Releases the views before the base class finalizes this object, which is their owner.
    impl_.reset();
    AbstractObject::Finalize();
}

void ZephrodynePortResultSnapshot::setResult(const Record& record) {
    // The history is looked up inside the callback, not beforehand, because the lookup may create
    // one, and a new history sends its own refresh. A reply that carries an interval duration
    // avoids that.
    impl_->snapshot.Accept(*this, record, [this] { return owner_.ResultHistoryGet()->SamplingIntervalDurationGet(); });
}

void ZephrodynePortResultSnapshot::Clear() { impl_->snapshot.Clear(*this); }

long long ZephrodynePortResultSnapshot::TimestampGet() const { return impl_->snapshot.TimestampGet(); }

long long ZephrodynePortResultSnapshot::IntervalDurationGet() const { return impl_->snapshot.IntervalDurationGet(); }

ZephrodynePortResultRxData* ZephrodynePortResultSnapshot::RxUnicastGet() {
    return impl_->snapshot.Get(RxData::RxUnicast);
}

ZephrodynePortResultRxData* ZephrodynePortResultSnapshot::RxBroadcastGet() {
    return impl_->snapshot.Get(RxData::RxBroadcast);
}

ZephrodynePortResultRxData* ZephrodynePortResultSnapshot::RxAllGet() { return impl_->snapshot.Get(RxData::RxAll); }

long long ZephrodynePortResultSnapshot::RefreshTimestampGet() const { return impl_->snapshot.RefreshTimestampGet(); }

}  // namespace API
