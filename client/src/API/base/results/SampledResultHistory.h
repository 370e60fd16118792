#pragma once
// The ResultHistory interface over one CounterHistory, for a history class whose sampling
// settings are asked from the server once and then kept (core/CachedSetting.h, rule AskOnce: a
// first read or a successful set fills the copy). The history class derives from it and states
// in `Traits` what CounterHistory needs, plus the time stamp counter of its samples:
//
//     struct TCPHistoryTraits : HistoryTraits {
//         static constexpr const char* LogName = "TCP History";
//         ZEPH_SAMPLING_COMMANDS(TCP::SessionInfo, GetBufferLength, SetIntervalBufferLength);
//         static constexpr CounterId TimestampId = CounterId::TimeSnapshotCreated;
//         static constexpr UntimedSample Untimed = UntimedSample::OutOfRangeUnlessFirst;
//     };
//     class TCPResultHistory : public AbstractRefreshableResult, ...,
//                              public SampledResultHistory<TCPResultData, TCPHistoryTraits>, ... {
//         void setResult(const Record& r) { samples_.Accept(timestamp, taking); }
//     };
//
// The commands go out through `owner`, the object whose connection and remote id the history
// uses.

#include <utility>
#include <vector>

#include "core/CachedSetting.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/RPC/ClientObject.h"
#include "results/MergeSample.h"
#include "results/SampleLists.h"

namespace API {

template <class Sample, class Traits> class SampledResultHistory : public SampleLists<Sample, Traits> {
public:
    using Samples = CounterHistory<Sample, Traits>;

    explicit SampledResultHistory(const Quorvane::RPC::AbstractClientObject& owner) : source_(owner) {}

    long long SamplingIntervalDurationGet() const override {
        return intervalDuration_.get([this] { return Samples::SamplingIntervalDurationGet(source_); });
    }
    // Once the server took the new interval: keeps it and empties both lists.
    void SamplingIntervalDurationSet(long long duration) override {
        intervalDuration_.set(duration, [&] { this->samples_.SamplingIntervalDurationSet(source_, duration); });
    }
    long long SamplingBufferLengthGet() const override {
        return bufferLength_.get([this] { return Samples::SamplingBufferLengthGet(source_); });
    }
    // The lists stay.
    void SamplingBufferLengthSet(long long length) override {
        bufferLength_.set(length, [&] { Samples::SamplingBufferLengthSet(source_, length); });
    }

protected:
    ~SampledResultHistory() override = default;

private:
    const Quorvane::RPC::AbstractClientObject& source_;
    CachedSetting<long long, GetterRule::AskOnce> intervalDuration_;
    CachedSetting<long long, GetterRule::AskOnce> bufferLength_;
};

}  // namespace API
