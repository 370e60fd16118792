#include "capture/InterfaceMonitorResultHistory.h"

#include <utility>

#include "capture/InterfaceMonitor.h"
#include "results/CounterHistory.h"

namespace API {

namespace {

struct MonitorHistoryTraits {
    static constexpr const char* LogName = "InterfaceMonitor History";
    static constexpr bool LastIntervalIsClosed = true;
};

using Samples = CounterHistory<InterfaceMonitorResultData, MonitorHistoryTraits>;

}  // namespace

class InterfaceMonitorResultHistory::Impl {
public:
    explicit Impl(InterfaceMonitor& monitor) : monitor(monitor) {}

    InterfaceMonitor& monitor;
    Samples samples;
};

InterfaceMonitorResultHistory::InterfaceMonitorResultHistory(InterfaceMonitor& monitor)
    : AbstractRefreshableResult(monitor, "InterfaceMonitorResultHistory"), impl_(std::make_unique<Impl>(monitor)) {
    RefreshImpl();
}

InterfaceMonitorResultHistory::~InterfaceMonitorResultHistory() = default;

void InterfaceMonitorResultHistory::Initialize() {
    RegisterAttribute("Sampling.Interval", &InterfaceMonitorResultHistory::SamplingIntervalDurationGet);
    RegisterAttribute("Sampling.BufferLength", &InterfaceMonitorResultHistory::SamplingBufferLengthGet);
    RegisterAttribute("Refresh.Timestamp", &InterfaceMonitorResultHistory::RefreshTimestampGet);
    AbstractObject::Initialize();
}

void InterfaceMonitorResultHistory::Finalize() {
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
    impl_->samples.Accept(record.timestamp, std::move(interval), std::move(cumulative));
}

void InterfaceMonitorResultHistory::Clear() { impl_->samples.Clear(); }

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

std::vector<InterfaceMonitorResultData*> InterfaceMonitorResultHistory::CumulativeGet() const {
    return impl_->samples.CumulativeGet();
}

std::vector<InterfaceMonitorResultData*> InterfaceMonitorResultHistory::IntervalGet() const {
    return impl_->samples.IntervalGet();
}

InterfaceMonitorResultData* InterfaceMonitorResultHistory::CumulativeGetByIndex(std::size_t index) const {
    return impl_->samples.CumulativeGetByIndex(index);
}

InterfaceMonitorResultData* InterfaceMonitorResultHistory::IntervalGetByIndex(std::size_t index) const {
    return impl_->samples.IntervalGetByIndex(index);
}

InterfaceMonitorResultData* InterfaceMonitorResultHistory::CumulativeGetByTime(long long timestamp) const {
    return impl_->samples.CumulativeGetByTime(timestamp);
}

InterfaceMonitorResultData* InterfaceMonitorResultHistory::IntervalGetByTime(long long timestamp) const {
    return impl_->samples.IntervalGetByTime(timestamp);
}

InterfaceMonitorResultData* InterfaceMonitorResultHistory::CumulativeLatestGet() const {
    return impl_->samples.CumulativeLatestGet();
}

InterfaceMonitorResultData* InterfaceMonitorResultHistory::IntervalLatestGet() const {
    return impl_->samples.IntervalLatestGet();
}

std::size_t InterfaceMonitorResultHistory::CumulativeLengthGet() const { return impl_->samples.CumulativeLengthGet(); }

std::size_t InterfaceMonitorResultHistory::IntervalLengthGet() const { return impl_->samples.IntervalLengthGet(); }

long long InterfaceMonitorResultHistory::RefreshTimestampGet() const { return impl_->samples.RefreshTimestampGet(); }

}  // namespace API
