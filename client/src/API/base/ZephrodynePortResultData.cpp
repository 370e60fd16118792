/*
 * Holds one sample of a port's receive counters and shows it as three views: unicast, broadcast
 * and a merged total. The constructor builds all three from one snapshot, and the getters hand out
 * pointers to them. The result history creates the samples and, when a new one is to be merged
 * into a held one, copies the counters across with UpdateCounters. The views live in the private
 * state, so they go when Finalize runs.
 */
#include "ZephrodynePortResultData.h"

#include "ChildObject.h"
#include "Duration.h"
#include "ZephrodynePortResultHistory.h"
#include "ZephrodynePortResultRxData.h"

namespace API {

using RxData = ZephrodynePortResultRxData;

class ZephrodynePortResultData::Impl {
public:
    Impl(ZephrodynePortResultHistory& history, ResultDataType type, Quorvane::Communication::Port::Snapshot snapshot)
        : history(history), type(type), snapshot(std::move(snapshot)) {}
    // The views go in the order broadcast, unicast, all.
    ~Impl() {
        broadcast.reset();
        unicast.reset();
        all.reset();
    }

    ZephrodynePortResultHistory& history;
    ResultDataType type;
    Quorvane::Communication::Port::Snapshot snapshot;
    ChildObject<RxData> all;
    ChildObject<RxData> unicast;
    ChildObject<RxData> broadcast;
};

ZephrodynePortResultData::ZephrodynePortResultData(ZephrodynePortResultHistory& history,
                                                   const Quorvane::Communication::Port::Snapshot& snapshot,
                                                   ResultDataType type,
                                                   const std::function<long long()>& samplingInterval)
    : AbstractObject(history, "ZephrodynePortResultData"), impl_(std::make_unique<Impl>(history, type, snapshot)) {
    // Takes the sample off the history's child list, because the history keeps it in its own
    // sample vectors instead.
    history.UnregisterChild(this);
    // The sampling interval is passed as a callable, so it is only looked up if the merge calls
    // it.
    RxData::Counters all = Detail::MergeRxAll(snapshot.unicast, snapshot.broadcast, samplingInterval);
    impl_->unicast = ChildObject<RxData>(new RxData(*this, RxData::RxUnicast, snapshot.unicast));
    impl_->broadcast = ChildObject<RxData>(new RxData(*this, RxData::RxBroadcast, snapshot.broadcast));
    impl_->all = ChildObject<RxData>(new RxData(*this, RxData::RxAll, std::move(all)));
}

ZephrodynePortResultData::~ZephrodynePortResultData() = default;

void ZephrodynePortResultData::Initialize() {
    RegisterAttribute("Snapshot.Type", &ZephrodynePortResultData::TypeGet);
    RegisterAttributeImpl("Timestamp", [this] { return ToStringImpl(Duration(TimestampGet()), Identity<Duration>()); });
    AbstractObject::Initialize();
}

void ZephrodynePortResultData::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

// Overwrites the counters inside the existing views instead of replacing the views, so pointers
// handed out earlier by the Rx getters still lead to the current numbers. The sample's type is
// left as it was.
void ZephrodynePortResultData::UpdateCounters(const ZephrodynePortResultData& other) {
    impl_->snapshot = other.impl_->snapshot;
    impl_->unicast->SetResults(other.impl_->unicast->CountersGet());
    impl_->broadcast->SetResults(other.impl_->broadcast->CountersGet());
    impl_->all->SetResults(other.impl_->all->CountersGet());
}

ResultDataType ZephrodynePortResultData::TypeGet() const { return impl_->type; }

// The unicast view supplies the time for the whole sample, which is why the history insists on a
// unicast time stamp.
long long ZephrodynePortResultData::TimestampGet() const { return impl_->unicast->TimestampGet(); }

long long ZephrodynePortResultData::IntervalDurationGet() const { return impl_->unicast->IntervalDurationGet(); }

ZephrodynePortResultRxData* ZephrodynePortResultData::RxUnicastGet() { return impl_->unicast.Get(); }

ZephrodynePortResultRxData* ZephrodynePortResultData::RxBroadcastGet() { return impl_->broadcast.Get(); }

ZephrodynePortResultRxData* ZephrodynePortResultData::RxAllGet() { return impl_->all.Get(); }

}  // namespace API
