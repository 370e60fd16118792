/*
 * Wraps a latency distribution object on the server, for a port or an agent as the traits type
 * says. Construction creates the server object and then asks it for its range, which seeds the
 * local cache. After that the range is answered locally, while bucket width and bucket count are
 * asked of the server on each call. The snapshot and history objects are made on demand and stay
 * owned by the private state.
 */
#include "latency/DistributionAnalyser.h"

#include "coordination/Ambrovant.h"
#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "latency/LatencyDistribution.h"
#include "latency/LatencyDistributionMobile.h"
#include "latency/LatencyDistributionResultHistory.h"
#include "latency/LatencyDistributionResultSnapshot.h"
#include "port/ZephrodynePort.h"

namespace API {

namespace Tracker = Quorvane::Communication::Latency::Tracker;

template <class Traits> class DistributionAnalyser<Traits>::Impl {
public:
    explicit Impl(LatencyDistributionRange range) : range(std::move(range)) {}
    // The history goes before the snapshot.
    ~Impl() {
        // Members would be destroyed in this order anyway, as the reverse of their declaration;
        // the explicit resets keep it if the fields are ever rearranged.
        history.reset();
        snapshot.reset();
    }

    ChildObject<LatencyDistributionResultSnapshot> snapshot;
    ChildObject<LatencyDistributionResultHistory> history;
    CachedSetting<LatencyDistributionRange, GetterRule::Cache> range;
};

// The bases are built before impl_, so the server object already exists when GetRange is sent to
// it.
template <class Traits>
DistributionAnalyser<Traits>::DistributionAnalyser(typename Traits::Owner& owner, const char* name)
    : RemoteObject<typename Traits::Self, typename Traits::Destroy>(
          owner.getClient(),
          DistributionAnalyser::RemoteObject::template created<typename Traits::Create>(owner)),
      Traits::Filter(owner, name),
      impl_(std::make_unique<Impl>(this->template send<Tracker::GetRange>())) {}

template <class Traits> DistributionAnalyser<Traits>::~DistributionAnalyser() = default;

template <class Traits> void DistributionAnalyser<Traits>::Finalize() {
    this->releaseRemote();
    Traits::Filter::Finalize();
}

template <class Traits> void DistributionAnalyser<Traits>::ResultClear() {
    // The command does not touch impl_, so the check is made by hand; methods that go through
    // impl_-> do not call it separately.
    impl_.requireLive();
    this->template send<typename Traits::ClearCounters>();
}

template <class Traits> LatencyDistributionResultSnapshot* DistributionAnalyser<Traits>::ResultGet() {
    Impl& i = *impl_;
    return Renewed(i.snapshot,
                   [&] { return new LatencyDistributionResultSnapshot(static_cast<typename Traits::Self&>(*this)); });
}

template <class Traits> LatencyDistributionResultHistory* DistributionAnalyser<Traits>::ResultHistoryGet() {
    Impl& i = *impl_;
    return KeptOrMade(i.history,
                      [&] { return new LatencyDistributionResultHistory(static_cast<typename Traits::Self&>(*this)); });
}

// Bounds are stored as a pair, minimum first: after RangeSet(1000, 5000) is accepted,
// RangeMinimumGet answers 1000 and RangeMaximumGet 5000. Their order is not checked here.
template <class Traits> void DistributionAnalyser<Traits>::RangeSet(long long minimum, long long maximum) {
    impl_->range.set({minimum, maximum}, [&] { this->template send<Tracker::SetRange>(minimum, maximum); });
}

template <class Traits> LatencyDistributionRange DistributionAnalyser<Traits>::RangeGet() const {
    return impl_->range.get();
}

template <class Traits> long long DistributionAnalyser<Traits>::RangeMinimumGet() const { return RangeGet().first; }

template <class Traits> long long DistributionAnalyser<Traits>::RangeMaximumGet() const { return RangeGet().second; }

// Not cached, so each call costs a request and can fail like one.
template <class Traits> long long DistributionAnalyser<Traits>::BucketWidthGet() const {
    impl_.requireLive();
    return this->template send<Tracker::GetBucketWidth>();
}

template <class Traits> int DistributionAnalyser<Traits>::BucketCountGet() const {
    impl_.requireLive();
    return this->template send<Tracker::GetBucketCount>();
}

// The member definitions are in this source file, so each owner type needs its line here.
template class DistributionAnalyser<Detail::PortLatencyDistribution>;
template class DistributionAnalyser<Detail::AgentLatencyDistribution>;

}  // namespace API
