#include "port/ZephrodynePortResultHistory.h"

#include "results/CounterHistory.h"
#include "results/CounterSnapshot.h"
#include "core/Duration.h"
#include "core/PrivateExceptions.h"
#include "port/ZephrodynePort.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::Port;

struct PortHistoryTraits {
    static constexpr const char* LogName = "ZephrodynePort History";
    using GetIntervalDuration = Commands::GetIntervalDuration;
    using SetIntervalDuration = Commands::SetIntervalDuration;
    using GetIntervalCount = Commands::GetIntervalCount;
    using SetIntervalCount = Commands::SetIntervalCount;
};

using Samples = CounterHistory<ZephrodynePortResultData, PortHistoryTraits>;

}  // namespace

class ZephrodynePortResultHistory::Impl {
public:
    explicit Impl(ZephrodynePort& port) : port(port) {}

    ZephrodynePort& port;
    Samples samples;
};

ZephrodynePortResultHistory::ZephrodynePortResultHistory(ZephrodynePort& port)
    : AbstractRefreshableResult(port, "ZephrodynePortResultHistory"), impl_(std::make_unique<Impl>(port)) {
    RefreshImpl();
}

ZephrodynePortResultHistory::~ZephrodynePortResultHistory() = default;

void ZephrodynePortResultHistory::Initialize() {
    RegisterAttributeImpl("Refresh.Timestamp",
                          [this] { return ToStringImpl(Duration(RefreshTimestampGet()), Identity<Duration>()); });
    RegisterAttributeImpl("Sampling.IntervalDuration", [this] {
        return ToStringImpl(Duration(SamplingIntervalDurationGet()), Identity<Duration>());
    });
    RegisterAttribute("Sampling.BufferLength", &ZephrodynePortResultHistory::SamplingBufferLengthGet);
    AbstractObject::Initialize();
}

void ZephrodynePortResultHistory::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void ZephrodynePortResultHistory::RefreshImpl() { RefreshAlone(*this, *impl_->port.getClient()); }

void ZephrodynePortResultHistory::AppendToBatch(Batch& batch) const { batch.Emplace(impl_->port.getRemoteId()); }

void ZephrodynePortResultHistory::setResult(const Record& record) {
    using Commands::CounterId;
    // A sample without a time stamp cannot be placed: the whole reply is refused.
    for (const auto* list : {&record.interval, &record.cumulative})
        for (const Commands::Snapshot& s : *list)
            if (!s.unicast.contains(CounterId::Timestamp)) throw PrivateExceptions::CounterUnavailable(CounterId::Timestamp);

    // Build every sample before the first change; the sampling interval is asked at most once.
    const SamplingInterval samplingInterval = AskedOnce([this] { return SamplingIntervalDurationGet(); });
    Samples::Samples interval, cumulative;
    for (const Commands::Snapshot& s : record.interval)
        interval.emplace_back(new ZephrodynePortResultData(*this, s, ResultDataType::Interval, samplingInterval));
    for (const Commands::Snapshot& s : record.cumulative)
        cumulative.emplace_back(new ZephrodynePortResultData(*this, s, ResultDataType::Cumulative, samplingInterval));
    impl_->samples.Accept(record.timestamp, std::move(interval), std::move(cumulative));
}

void ZephrodynePortResultHistory::Clear() { impl_->samples.Clear(); }

long long ZephrodynePortResultHistory::SamplingIntervalDurationGet() const {
    return Samples::SamplingIntervalDurationGet(impl_->port);
}

void ZephrodynePortResultHistory::SamplingIntervalDurationSet(long long duration) {
    impl_->samples.SamplingIntervalDurationSet(impl_->port, duration);
}

long long ZephrodynePortResultHistory::SamplingBufferLengthGet() const {
    return Samples::SamplingBufferLengthGet(impl_->port);
}

void ZephrodynePortResultHistory::SamplingBufferLengthSet(long long length) {
    Samples::SamplingBufferLengthSet(impl_->port, length);
}

std::vector<ZephrodynePortResultData*> ZephrodynePortResultHistory::CumulativeGet() const {
    return impl_->samples.CumulativeGet();
}

std::vector<ZephrodynePortResultData*> ZephrodynePortResultHistory::IntervalGet() const {
    return impl_->samples.IntervalGet();
}

ZephrodynePortResultData* ZephrodynePortResultHistory::CumulativeGetByIndex(std::size_t index) const {
    return impl_->samples.CumulativeGetByIndex(index);
}

ZephrodynePortResultData* ZephrodynePortResultHistory::IntervalGetByIndex(std::size_t index) const {
    return impl_->samples.IntervalGetByIndex(index);
}

ZephrodynePortResultData* ZephrodynePortResultHistory::CumulativeGetByTime(long long timestamp) const {
    return impl_->samples.CumulativeGetByTime(timestamp);
}

ZephrodynePortResultData* ZephrodynePortResultHistory::IntervalGetByTime(long long timestamp) const {
    return impl_->samples.IntervalGetByTime(timestamp);
}

ZephrodynePortResultData* ZephrodynePortResultHistory::CumulativeLatestGet() const {
    return impl_->samples.CumulativeLatestGet();
}

ZephrodynePortResultData* ZephrodynePortResultHistory::IntervalLatestGet() const {
    return impl_->samples.IntervalLatestGet();
}

std::size_t ZephrodynePortResultHistory::CumulativeLengthGet() const { return impl_->samples.CumulativeLengthGet(); }

std::size_t ZephrodynePortResultHistory::IntervalLengthGet() const { return impl_->samples.IntervalLengthGet(); }

long long ZephrodynePortResultHistory::RefreshTimestampGet() const { return impl_->samples.RefreshTimestampGet(); }

}  // namespace API
