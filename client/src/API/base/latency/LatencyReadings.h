#pragma once
// The latency counters beside the frame-level ones, read alike by the snapshots of the latency
// analysers and by the samples of their histories, from the counter map that T::CountersGet
// answers (see results/FrameLevelResults.h). An absent counter raises CounterUnavailable with its
// name, except where `Absent` says that a count the server did not report is none at all.

#include <string>
#include <vector>

#include "core/Duration.h"
#include "core/WrappingArithmetic.h"
#include "core/MetaData.h"
#include "latency/ResultLatency.h"
#include "Quorvane/Communication/Latency.h"
#include "results/CounterValues.h"

namespace API {
namespace Detail {

// How a reading treats a frame count (invalid, below and above the range) that the server did
// not report: as a missing counter, or as 0.
enum class AbsentCount { Unavailable, Zero };

// ResultLatency (or `Interface`, one that extends it) over the counter map of T.
template <class T, class Counters, AbsentCount Absent, class Interface = ResultLatency>
class LatencyReadings : public Interface {
public:
    using Id = typename Counters::key_type;

    long long LatencyMinimumGet() const override { return Read(Id::MinimumLatency); }
    long long LatencyMaximumGet() const override { return Read(Id::MaximumLatency); }
    long long LatencyAverageGet() const override { return Read(Id::AverageLatency); }
    long long JitterGet() const override { return Read(Id::Jitter); }
    long long PacketCountInvalidGet() const override { return Count(Id::PacketCountInvalid); }
    // The frames counted minus the invalid ones; not clamped (wrapping at the limits). The total
    // is read first, so a reading without it names "PacketCount".
    long long PacketCountValidGet() const override {
        const long long total = Read(Id::PacketCount);
        return WrappingSubtract(total, PacketCountInvalidGet());
    }

    // Registers "PacketCount.Invalid", "PacketCount.Valid", "Latency.Average", "Jitter",
    // "Latency.Minimum" and "Latency.Maximum" on `object`.
    void RegisterLatencyAttributes(MetaData& object) const {
        const LatencyReadings* r = this;
        object.RegisterAttributeImpl("PacketCount.Invalid", [r] { return std::to_string(r->PacketCountInvalidGet()); });
        object.RegisterAttributeImpl("PacketCount.Valid", [r] { return std::to_string(r->PacketCountValidGet()); });
        object.RegisterAttributeImpl("Latency.Average", [r] { return Time(r->LatencyAverageGet()); });
        object.RegisterAttributeImpl("Jitter", [r] { return Time(r->JitterGet()); });
        object.RegisterAttributeImpl("Latency.Minimum", [r] { return Time(r->LatencyMinimumGet()); });
        object.RegisterAttributeImpl("Latency.Maximum", [r] { return Time(r->LatencyMaximumGet()); });
    }

protected:
    long long Read(Id id) const { return CounterValues<Counters>::Read(static_cast<const T&>(*this).CountersGet(), id); }
    long long Count(Id id) const {
        if constexpr (Absent == AbsentCount::Zero) {
            const Counters& counters = static_cast<const T&>(*this).CountersGet();
            if (!counters.contains(id)) return 0;
        }
        return Read(id);
    }
    static std::string Time(long long ns) { return MetaData::ToStringImpl(Duration(ns), MetaData::Identity<Duration>()); }
};

// The readings of a basic latency analyser, where every absent counter is unavailable.
template <class T>
using LatencyBasicReadings =
    LatencyReadings<T, Quorvane::Communication::Latency::Basic::Counters, AbsentCount::Unavailable>;

// The readings of a latency distribution: the latency counters, the range and its buckets. T
// answers BucketsGet() with the reading's bucket counts.
template <class T, AbsentCount Absent>
class LatencyDistributionReadings
    : public LatencyReadings<T, Quorvane::Communication::Latency::Tracker::Counters, Absent, ResultLatencyDistribution> {
    using Base =
        LatencyReadings<T, Quorvane::Communication::Latency::Tracker::Counters, Absent, ResultLatencyDistribution>;
    using Id = Quorvane::Communication::Latency::Tracker::CounterId;

public:
    long long RangeMinimumGet() const override { return this->Read(Id::RangeMinimum); }
    long long RangeMaximumGet() const override { return this->Read(Id::RangeMaximum); }
    long long BucketWidthGet() const override { return this->Read(Id::BucketWidth); }
    int BucketCountGet() const override {
        return Low32(this->Read(Id::BucketCount));
    }
    long long PacketCountBelowMinimumGet() const override { return this->Count(Id::PacketCountBelowMinimum); }
    long long PacketCountAboveMaximumGet() const override { return this->Count(Id::PacketCountAboveMaximum); }
    std::vector<long long> PacketCountBucketsGet() const override {
        return static_cast<const T&>(*this).BucketsGet();
    }

    // The latency attributes (see LatencyReadings), then "PacketCount.AboveMaximum" and
    // "PacketCount.BelowMinimum"; with `range`, "Range.Minimum" and "Range.Maximum" first.
    void RegisterDistributionAttributes(MetaData& object, bool range) const {
        const LatencyDistributionReadings* r = this;
        if (range) {
            object.RegisterAttributeImpl("Range.Minimum", [r] { return Base::Time(r->RangeMinimumGet()); });
            object.RegisterAttributeImpl("Range.Maximum", [r] { return Base::Time(r->RangeMaximumGet()); });
        }
        this->RegisterLatencyAttributes(object);
        object.RegisterAttributeImpl("PacketCount.AboveMaximum",
                                     [r] { return std::to_string(r->PacketCountAboveMaximumGet()); });
        object.RegisterAttributeImpl("PacketCount.BelowMinimum",
                                     [r] { return std::to_string(r->PacketCountBelowMinimumGet()); });
    }
};

}  // namespace Detail
}  // namespace API
