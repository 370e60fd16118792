/*
 * Stores a monitor's latest counter reading and serves the shared counter getters from it. Each
 * reply passes through setResult into the reading held by Impl, and CountersGet, the time stamp
 * and the attributes read from there.
 */
#include "capture/InterfaceMonitorResultSnapshot.h"

#include "capture/InterfaceMonitor.h"
#include "core/Duration.h"
#include "results/CounterSnapshot.h"

namespace API {

namespace {

using Counters = Quorvane::Communication::InterfaceMonitor::Counters;

// The reading as it came: the monitor fills in nothing (its snapshot gives no sampling interval).
using MonitorReading = CounterSnapshot<SingleViewTraits<Counters>>;

}  // namespace

// Keeps the reading's type, and with it CounterSnapshot.h, out of the header.
class InterfaceMonitorResultSnapshot::Impl {
public:
    MonitorReading reading;
};

InterfaceMonitorResultSnapshot::InterfaceMonitorResultSnapshot(InterfaceMonitor& monitor)
    : OwnedResult(monitor, monitor, "InterfaceMonitorResultSnapshot"), impl_(std::make_unique<Impl>()) {
    // Has to follow the making of impl_, because setResult writes the reply into it.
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

void InterfaceMonitorResultSnapshot::setResult(const Record& record) { impl_->reading.Accept(*this, record, {}); }

long long InterfaceMonitorResultSnapshot::RefreshTimestampGet() const { return impl_->reading.RefreshTimestampGet(); }

void InterfaceMonitorResultSnapshot::Clear() { impl_->reading.Clear(*this); }

const Counters& InterfaceMonitorResultSnapshot::CountersGet() const {
    // The reference leads into the held reading, so it must not be used after Finalize, which
    // destroys that reading.
    return impl_->reading.Get(MonitorReading::Kind::All)->CountersGet();
}

}  // namespace API
