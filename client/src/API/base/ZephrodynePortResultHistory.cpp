/*
 * Keeps a port's interval and cumulative samples in two vectors ordered by time and answers
 * lookups by index, by time or for the latest one. A refresh sends the port's remote id to the
 * server, and the reply reaches setResult, which checks it, builds all samples and only then
 * inserts them one by one. The lookups work on the stored samples alone, while the sampling
 * settings are asked from the server on each call. Finalize drops the private state and both
 * vectors with it, so the lookups must come before it.
 */
#include "ZephrodynePortResultHistory.h"

#include <algorithm>
#include <optional>

#include "ChildObject.h"
#include "Duration.h"
#include "MergeSample.h"
#include "PrivateExceptions.h"
#include "Quorvane/Logging/Logging.h"
#include "ZephrodynePort.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::Port;
using Sample = ChildObject<ZephrodynePortResultData>;
using Samples = std::vector<Sample>;

long long TimestampOf(const Sample& sample) { return sample->TimestampGet(); }

// Releases the samples, the last first.
void Release(Samples& samples) noexcept {
    // Each sample is moved out and its slot removed before it is destroyed, so the vector never
    // holds an entry whose object is being torn down.
    while (!samples.empty()) {
        Sample released = std::move(samples.back());
        samples.pop_back();
    }
}

// Puts `sample` into `samples` by the insert rule; a dropped sample is logged.
void Insert(Samples& samples, Sample sample) {
    // Read now because the sample is moved away in the next statement, while the log message below
    // still needs its time.
    const long long t = TimestampOf(sample);
    const SampleMerge outcome = MergeSample(samples, std::move(sample), TimestampOf, [](Sample& held, Sample&& s) {
        held->UpdateCounters(*s);
    });
    if (outcome != SampleMerge::Dropped) return;
    // Finds the first held sample later than t, which relies on the vector being in ascending time
    // order. With samples held at 100, 200 and 300, a dropped sample at 150 is reported as lying
    // before 200, and one at 50 as lying before the first stored snapshot.
    const auto next = std::upper_bound(samples.begin(), samples.end(), t,
                                       [](long long time, const Sample& s) { return time < TimestampOf(s); });
    QUORVANE_LOG(Quorvane::Logging::WARNING)
        << "ZephrodynePort History: Cannot insert received snapshot @ " << t
        << (next == samples.begin() ? "[ns] before first stored snapshot @ " : "[ns] before stored snapshot @ ")
        << TimestampOf(*next) << "[ns]";
}

std::vector<ZephrodynePortResultData*> Pointers(const Samples& samples) {
    std::vector<ZephrodynePortResultData*> out;
    out.reserve(samples.size());
    for (const Sample& s : samples) out.push_back(s.Get());
    return out;
}

ZephrodynePortResultData* ByIndex(const Samples& samples, std::size_t index) {
    if (index >= samples.size()) throw PrivateExceptions::OutOfRange();
    return samples[index].Get();
}

// Only an exact match counts: with samples at 100 and 200, asking for 150 throws OutOfRange just
// as an empty vector does.
ZephrodynePortResultData* ByTime(const Samples& samples, long long timestamp) {
    for (const Sample& s : samples)
        if (TimestampOf(s) == timestamp) return s.Get();
    throw PrivateExceptions::OutOfRange();
}

}  // namespace

class ZephrodynePortResultHistory::Impl {
public:
    explicit Impl(ZephrodynePort& port) : port(port) {}
    ~Impl() { clear(); }

    void clear() noexcept {
        Release(interval);
        Release(cumulative);
    }

    long long refreshTimestamp = 0;
    ZephrodynePort& port;
    Samples cumulative;
    Samples interval;
};

ZephrodynePortResultHistory::ZephrodynePortResultHistory(ZephrodynePort& port)
    : AbstractRefreshableResult(port, "ZephrodynePortResultHistory"), impl_(std::make_unique<Impl>(port)) {
    // The first refresh is part of construction and reads the port from impl_, so impl_ has to be
    // set in the initialiser list.
    RefreshImpl();
}

ZephrodynePortResultHistory::~ZephrodynePortResultHistory() = default;

void ZephrodynePortResultHistory::Initialize() {
    RegisterAttributeImpl("Refresh.Timestamp",
                          [this] { return ToStringImpl(Duration(RefreshTimestampGet()), Identity<Duration>()); });
    // Running this callable sends a command to the server, unlike the one for the refresh time
    // stamp, which prints a stored value.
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
    using Quorvane::Communication::Port::CounterId;
    // A sample without a time stamp cannot be placed: the whole reply is refused.
    for (const auto* list : {&record.interval, &record.cumulative})
        for (const Commands::Snapshot& s : *list)
            if (!s.unicast.contains(CounterId::Timestamp)) throw PrivateExceptions::CounterUnavailable(CounterId::Timestamp);

    // Build every sample before the first change; the sampling interval is asked at most once.
    std::optional<long long> sampling;
    // Remembers the answer for the length of this reply, so ten samples that need the interval
    // cost one command, and a reply that needs none costs nothing. An answer of 0 is remembered
    // too, since the optional tracks whether it was set and not its value.
    const auto samplingInterval = [&] {
        if (!sampling) sampling = SamplingIntervalDurationGet();
        return *sampling;
    };
    // Local vectors take the new samples first. If building one throws, these are destroyed and
    // the history keeps its old samples and refresh time.
    Samples interval, cumulative;
    for (const Commands::Snapshot& s : record.interval)
        interval.emplace_back(new ZephrodynePortResultData(*this, s, ResultDataType::Interval, samplingInterval));
    for (const Commands::Snapshot& s : record.cumulative)
        cumulative.emplace_back(new ZephrodynePortResultData(*this, s, ResultDataType::Cumulative, samplingInterval));

    impl_->refreshTimestamp = record.timestamp;
    for (Sample& s : interval) Insert(impl_->interval, std::move(s));
    for (Sample& s : cumulative) Insert(impl_->cumulative, std::move(s));
}

// Drops the samples of both kinds but leaves the refresh time stamp at its last value.
void ZephrodynePortResultHistory::Clear() { impl_->clear(); }

long long ZephrodynePortResultHistory::SamplingIntervalDurationGet() const {
    return impl_->port.send<Commands::GetIntervalDuration>();
}

void ZephrodynePortResultHistory::SamplingIntervalDurationSet(long long duration) {
    // The command comes first: if it throws, the stored samples stay. Once it succeeds they are
    // dropped, so samples taken with the old and the new duration are not mixed.
    impl_->port.send<Commands::SetIntervalDuration>(duration);
    impl_->clear();
}

long long ZephrodynePortResultHistory::SamplingBufferLengthGet() const {
    return impl_->port.send<Commands::GetIntervalCount>();
}

void ZephrodynePortResultHistory::SamplingBufferLengthSet(long long length) {
    // Unlike a change of the interval duration, a new buffer length leaves the stored samples in
    // place.
    impl_->port.send<Commands::SetIntervalCount>(length);
}

std::vector<ZephrodynePortResultData*> ZephrodynePortResultHistory::CumulativeGet() const {
    return Pointers(impl_->cumulative);
}

std::vector<ZephrodynePortResultData*> ZephrodynePortResultHistory::IntervalGet() const {
    return Pointers(impl_->interval);
}

ZephrodynePortResultData* ZephrodynePortResultHistory::CumulativeGetByIndex(std::size_t index) const {
    return ByIndex(impl_->cumulative, index);
}

ZephrodynePortResultData* ZephrodynePortResultHistory::IntervalGetByIndex(std::size_t index) const {
    return ByIndex(impl_->interval, index);
}

ZephrodynePortResultData* ZephrodynePortResultHistory::CumulativeGetByTime(long long timestamp) const {
    return ByTime(impl_->cumulative, timestamp);
}

ZephrodynePortResultData* ZephrodynePortResultHistory::IntervalGetByTime(long long timestamp) const {
    return ByTime(impl_->interval, timestamp);
}

ZephrodynePortResultData* ZephrodynePortResultHistory::CumulativeLatestGet() const {
    if (impl_->cumulative.empty()) throw PrivateExceptions::OutOfRange();
    return impl_->cumulative.back().Get();
}

ZephrodynePortResultData* ZephrodynePortResultHistory::IntervalLatestGet() const {
    const Samples& samples = impl_->interval;
    if (samples.empty()) throw PrivateExceptions::OutOfRange();
    // Picks the last but one sample, not the newest: with five samples it returns index 3, with
    // two index 0. A single sample is returned itself, as there is no earlier one.
    return samples[samples.size() >= 2 ? samples.size() - 2 : 0].Get();
}

std::size_t ZephrodynePortResultHistory::CumulativeLengthGet() const { return impl_->cumulative.size(); }

std::size_t ZephrodynePortResultHistory::IntervalLengthGet() const { return impl_->interval.size(); }

long long ZephrodynePortResultHistory::RefreshTimestampGet() const { return impl_->refreshTimestamp; }

}  // namespace API
