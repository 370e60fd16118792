/*
 * Holds the receive counters of one port snapshot and presents them as unicast, broadcast and
 * combined views. The constructor fills the views from a snapshot, UpdateCounters refills them
 * from another object's counters, and the getters read from that one shared set. Finalize drops
 * the set, so reading has to come before it.
 */
#include "port/ZephrodynePortResultData.h"

#include "results/CounterSnapshot.h"
#include "core/Duration.h"
#include "port/ZephrodynePortResultHistory.h"
#include "port/ZephrodynePortResultRxData.h"
#include "port/ZephrodynePortResultViews.h"

namespace API {

using RxData = ZephrodynePortResultRxData;

class ZephrodynePortResultData::Impl {
public:
    Impl(ZephrodynePortResultHistory& history, ResultDataType type) : history(history), type(type) {}

    ZephrodynePortResultHistory& history;
    ResultDataType type;
    CounterViews<Detail::PortResultViewsTraits> views;
};

ZephrodynePortResultData::ZephrodynePortResultData(ZephrodynePortResultHistory& history,
                                                   const Quorvane::Communication::Port::Snapshot& snapshot,
                                                   ResultDataType type,
                                                   const std::function<long long()>& samplingInterval)
    : AbstractObject(history, "ZephrodynePortResultData"), impl_(std::make_unique<Impl>(history, type)) {
    // The base constructor was given the history as parent; the new object is taken off the
    // history's children again before the views are filled.
    history.UnregisterChild(this);
    impl_->views.Fill(*this, Detail::PortResultViewsTraits::Split(snapshot, samplingInterval));
}

ZephrodynePortResultData::~ZephrodynePortResultData() = default;

void ZephrodynePortResultData::RegisterAttributes() {
    RegisterAttribute("Snapshot.Type", &ZephrodynePortResultData::TypeGet);
    // The getter returns a plain number, so a lambda wraps it in a Duration to print it as one.
    RegisterAttributeImpl("Timestamp", [this] { return ToStringImpl(Duration(TimestampGet()), Identity<Duration>()); });
    AbstractObject::RegisterAttributes();
}

void ZephrodynePortResultData::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void ZephrodynePortResultData::UpdateCounters(const ZephrodynePortResultData& other) {
    using Traits = Detail::PortResultViewsTraits;
    // Only the unicast and broadcast counters come from the other object; this object's type stays
    // as it was.
    const auto& unicast = other.impl_->views.Get(RxData::RxUnicast)->CountersGet();
    const auto& broadcast = other.impl_->views.Get(RxData::RxBroadcast)->CountersGet();
    const Quorvane::Communication::Port::Snapshot snapshot(unicast, broadcast);
    impl_->views.FillOwn(*this, Traits::SplitOwn(snapshot));
    ZephrodynePortResultHistory& history = impl_->history;
    // Derived values come second, from the same snapshot as the object's own counters, so both
    // describe the same state. The sampling interval is that of this object's history, not the
    // other's.
    impl_->views.FillDerived(*this, Traits::Derive(snapshot, [&history] { return history.SamplingIntervalDurationGet(); }));
}

ResultDataType ZephrodynePortResultData::TypeGet() const { return impl_->type; }

long long ZephrodynePortResultData::TimestampGet() const { return impl_->views.TimestampGet(); }

long long ZephrodynePortResultData::IntervalDurationGet() const { return impl_->views.IntervalDurationGet(); }

ZephrodynePortResultRxData* ZephrodynePortResultData::RxUnicastGet() { return impl_->views.Get(RxData::RxUnicast); }

ZephrodynePortResultRxData* ZephrodynePortResultData::RxBroadcastGet() {
    return impl_->views.Get(RxData::RxBroadcast);
}

ZephrodynePortResultRxData* ZephrodynePortResultData::RxAllGet() { return impl_->views.Get(RxData::RxAll); }

}  // namespace API
