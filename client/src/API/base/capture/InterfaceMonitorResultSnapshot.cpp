#include "capture/InterfaceMonitorResultSnapshot.h"

#include <array>
#include <utility>

#include "capture/InterfaceMonitor.h"
#include "core/Duration.h"
#include "results/CounterSnapshot.h"

namespace API {

namespace {

using Counters = Quorvane::Communication::InterfaceMonitor::Counters;
using CounterId = Quorvane::Communication::InterfaceMonitor::CounterId;

// The one view of a monitor's reading. It is no object of the tree: the snapshot shows the
// counters itself.
class MonitorView {
public:
    enum class Kind { All };

    template <class Owner> MonitorView(Owner&, Kind, Counters counters) : counters_(std::move(counters)) {}
    void Initialize() {}
    void Finalize() {}
    void SetResults(const Counters& counters) { counters_ = counters; }
    const Counters& CountersGet() const noexcept { return counters_; }

private:
    Counters counters_;
};

struct MonitorSnapshotTraits {
    using Counters = Quorvane::Communication::InterfaceMonitor::Counters;
    using Sample = Counters;
    using View = MonitorView;
    using Kind = MonitorView::Kind;
    static constexpr std::array<Kind, 1> Views{Kind::All};
    static constexpr std::array<Kind, 1> ReleaseOrder{Kind::All};
    static constexpr CounterId TimestampId = CounterId::Timestamp;
    static constexpr CounterId IntervalDurationId = CounterId::IntervalDuration;
    // The reading as it came; the monitor fills in nothing.
    static std::array<Counters, 1> Split(const Counters& sample, const SamplingInterval&) { return {sample}; }
};

}  // namespace

class InterfaceMonitorResultSnapshot::Impl {
public:
    CounterSnapshot<MonitorSnapshotTraits> reading;
};

InterfaceMonitorResultSnapshot::InterfaceMonitorResultSnapshot(InterfaceMonitor& monitor)
    : InterfaceMonitorResult(monitor, "InterfaceMonitorResultSnapshot"), impl_(std::make_unique<Impl>()) {
    RefreshImpl();
}

InterfaceMonitorResultSnapshot::~InterfaceMonitorResultSnapshot() = default;

void InterfaceMonitorResultSnapshot::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterCounterAttributes(*this);
    RegisterAttributeImpl("Refresh.Timestamp",
                          [this] { return ToStringImpl(Duration(RefreshTimestampGet()), Identity<Duration>()); });
}

void InterfaceMonitorResultSnapshot::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void InterfaceMonitorResultSnapshot::RefreshImpl() { RefreshAlone(*this, *monitor_.getClient()); }

void InterfaceMonitorResultSnapshot::AppendToBatch(Batch& batch) const { batch.Emplace(monitor_.getRemoteId()); }

void InterfaceMonitorResultSnapshot::setResult(const Record& record) { impl_->reading.Accept(*this, record, {}); }

long long InterfaceMonitorResultSnapshot::RefreshTimestampGet() const { return impl_->reading.RefreshTimestampGet(); }

void InterfaceMonitorResultSnapshot::Clear() { impl_->reading.Clear(*this); }

const Counters& InterfaceMonitorResultSnapshot::CountersGet() const {
    return impl_->reading.Get(MonitorView::Kind::All)->CountersGet();
}

}  // namespace API
