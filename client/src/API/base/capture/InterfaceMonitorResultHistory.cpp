#include "capture/InterfaceMonitorResultHistory.h"

#include <utility>

#include "capture/InterfaceMonitor.h"

namespace API {

class InterfaceMonitorResultHistory::Impl {
public:
    explicit Impl(InterfaceMonitor& monitor) : monitor(monitor) {}

    InterfaceMonitor& monitor;
};

InterfaceMonitorResultHistory::InterfaceMonitorResultHistory(InterfaceMonitor& monitor)
    : AbstractRefreshableResult(monitor, "InterfaceMonitorResultHistory"), impl_(std::make_unique<Impl>(monitor)) {
    RefreshImpl();
}

InterfaceMonitorResultHistory::~InterfaceMonitorResultHistory() = default;

void InterfaceMonitorResultHistory::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Sampling.Interval", &InterfaceMonitorResultHistory::SamplingIntervalDurationGet);
    RegisterAttribute("Sampling.BufferLength", &InterfaceMonitorResultHistory::SamplingBufferLengthGet);
    RegisterAttribute("Refresh.Timestamp", &InterfaceMonitorResultHistory::RefreshTimestampGet);
}

void InterfaceMonitorResultHistory::Initialize() { AbstractObject::Initialize(); }

void InterfaceMonitorResultHistory::Finalize() {
    samples_.Clear();
    impl_.reset();
    AbstractObject::Finalize();
}

void InterfaceMonitorResultHistory::RefreshImpl() { RefreshAlone(*this, *impl_->monitor.getClient()); }

void InterfaceMonitorResultHistory::AppendToBatch(Batch& batch) const { batch.Emplace(impl_->monitor.getRemoteId()); }

void InterfaceMonitorResultHistory::setResult(const Record& record) {
    // Every sample is built before the lists change.
    Samples::Samples interval, cumulative;
    for (const auto& counters : record.interval)
        interval.emplace_back(new InterfaceMonitorResultData(*this, counters, ResultDataType::Interval));
    for (const auto& counters : record.cumulative)
        cumulative.emplace_back(new InterfaceMonitorResultData(*this, counters, ResultDataType::Cumulative));
    samples_.Accept(record.timestamp, std::move(interval), std::move(cumulative));
}

long long InterfaceMonitorResultHistory::SamplingIntervalDurationGet() const {
    return impl_->monitor.SamplingIntervalDurationGet();
}

void InterfaceMonitorResultHistory::SamplingIntervalDurationSet(long long duration) {
    impl_->monitor.SamplingIntervalDurationSet(duration);
}

long long InterfaceMonitorResultHistory::SamplingBufferLengthGet() const { return impl_->monitor.SamplingBufferLengthGet(); }

void InterfaceMonitorResultHistory::SamplingBufferLengthSet(long long length) {
    impl_->monitor.SamplingBufferLengthSet(length);
}

}  // namespace API
