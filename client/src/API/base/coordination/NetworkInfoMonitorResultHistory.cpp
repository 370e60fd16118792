/*
 * Downloads a monitor's samples and merges them into a history. A refresh goes out alone or as an
 * entry of a batch; a reply is checked, turned into sample objects and only then handed to the
 * counter history, which the interval getters read. The sampling interval is kept apart from the
 * samples, but setting it empties them. The history borrows the monitor, whose client and remote
 * id serve its requests.
 */
#include "coordination/NetworkInfoMonitorResultHistory.h"

#include <utility>

#include "coordination/InterfaceRecord.h"
#include "coordination/NetworkInfoMonitor.h"
#include "coordination/NetworkInfoMonitorResultData.h"
#include "core/Duration.h"
#include "results/CachedSampling.h"
#include "results/CounterHistory.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::MobileDevice;

// Names this history in the log and supplies the command that asks for the interval; the cached
// sampling and the counter history share it.
struct MonitorHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "NetworkInfoMonitor History";
    using GetIntervalDuration = Commands::NetworkInfoMonitorIntervalDurationGet;
};

std::string DurationText(long long nanoseconds) {
    return MetaData::ToStringImpl(Duration(nanoseconds), MetaData::Identity<Duration>());
}

}  // namespace

class NetworkInfoMonitorResultHistory::Impl {
public:
    explicit Impl(NetworkInfoMonitor& monitor) : monitor(monitor) {}

    // Not owned; NetworkInfoMonitor::Finalize releases the history before its own remote object,
    // so the reference holds while requests can be sent.
    NetworkInfoMonitor& monitor;
    // The interval, asked while unknown (the server's -1 is not kept).
    CachedSampling<MonitorHistoryTraits> sampling;
    // Interval samples only.
    CounterHistory<NetworkInfoMonitorResultData, MonitorHistoryTraits> samples;
};

NetworkInfoMonitorResultHistory::NetworkInfoMonitorResultHistory(NetworkInfoMonitor& monitor)
    : AbstractRefreshableResult(monitor, "NetworkInfoMonitorResultHistory"), impl_(std::make_unique<Impl>(monitor)) {}

NetworkInfoMonitorResultHistory::~NetworkInfoMonitorResultHistory() = default;

void NetworkInfoMonitorResultHistory::RegisterAttributes() {
    AbstractRefreshableResult::RegisterAttributes();
    RegisterAttributeImpl("Sampling.IntervalDuration", [this] { return DurationText(SamplingIntervalDurationGet()); });
    RegisterAttributeImpl("Refresh.Timestamp", [this] { return DurationText(RefreshTimestampGet()); });
}

void NetworkInfoMonitorResultHistory::Finalize() { AbstractRefreshableResult::Finalize(); }

void NetworkInfoMonitorResultHistory::RefreshImpl() { RefreshAlone(*this, *impl_->monitor.getClient()); }

void NetworkInfoMonitorResultHistory::AcceptResult(const Record& record) { setResult(record); }

// A batch entry is just the remote id, so the requests of several monitors can travel together;
// the reply for this one comes back by way of AcceptResult.
void NetworkInfoMonitorResultHistory::AppendToBatch(Batch& batch) const { batch.Emplace(impl_->monitor.getRemoteId()); }

void NetworkInfoMonitorResultHistory::CheckResult(const Record& record) {
    // The readings are thrown away: the call is made for the exception that an incomplete record
    // raises. A reply without samples passes.
    for (const auto& sample : record.samples) Detail::ReadInterfaces(sample.networkInfo.interfaces);
}

void NetworkInfoMonitorResultHistory::setResult(const Record& record) {
    // Checked here too, because a reply can arrive without having been part of a batch.
    CheckResult(record);
    // The new samples are collected in a local list, so a failure while one is built releases
    // those already made and leaves the held history as it was.
    std::vector<ChildObject<NetworkInfoMonitorResultData>> samples;
    samples.reserve(record.samples.size());
    for (const auto& sample : record.samples)
        samples.emplace_back(new NetworkInfoMonitorResultData(*this, sample, Interval));
    // Takes over the sample objects along with the server's time of the reply. An empty reply
    // still passes its time stamp on.
    impl_->samples.Accept(record.refreshTimestamp, std::move(samples), {});
}

void NetworkInfoMonitorResultHistory::Clear() { impl_->samples.Clear(); }

long long NetworkInfoMonitorResultHistory::SamplingIntervalDurationGet() const {
    // The monitor is passed along because the cache has to send a request through it while the
    // interval is unknown.
    return impl_->sampling.IntervalDurationGet(impl_->monitor);
}

void NetworkInfoMonitorResultHistory::SamplingIntervalDurationSet(long long duration) {
    // Sent first on purpose: if the server refuses and this raises, the kept interval and the
    // samples stay unchanged. Caching the value before the send would make the getter report an
    // interval that the sampler does not use.
    impl_->monitor.send<Commands::NetworkInfoMonitorIntervalDurationSet>(duration);
    impl_->sampling.IntervalDurationTaken(duration);
    impl_->samples.Clear();
}

std::vector<NetworkInfoMonitorResultData*> NetworkInfoMonitorResultHistory::IntervalGet() const {
    return impl_->samples.IntervalGet();
}

std::size_t NetworkInfoMonitorResultHistory::IntervalLengthGet() const { return impl_->samples.IntervalLengthGet(); }

NetworkInfoMonitorResultData* NetworkInfoMonitorResultHistory::IntervalGetByIndex(std::size_t index) const {
    return impl_->samples.IntervalGetByIndex(index);
}

NetworkInfoMonitorResultData* NetworkInfoMonitorResultHistory::IntervalGetByTime(long long timestamp) const {
    return impl_->samples.IntervalGetByTime(timestamp);
}

NetworkInfoMonitorResultData* NetworkInfoMonitorResultHistory::IntervalLatestGet() const {
    return impl_->samples.IntervalLatestGet();
}

long long NetworkInfoMonitorResultHistory::RefreshTimestampGet() const { return impl_->samples.RefreshTimestampGet(); }

}  // namespace API
