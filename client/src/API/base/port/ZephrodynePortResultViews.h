#pragma once
// What the port's result snapshot and the samples of its history hold per reading: the unicast,
// broadcast and all-frames views of ZephrodynePortResultRxData, the all-frames counters merged
// from the other two (Detail::MergeRxAll).

#include <array>
#include <cstddef>

#include "results/CounterSnapshot.h"
#include "Quorvane/Communication/Port.h"
#include "port/ZephrodynePortResultRxData.h"

namespace API {
namespace Detail {

struct PortResultViewsTraits : SnapshotTraits {
    using RxData = ZephrodynePortResultRxData;
    using Counters = RxData::Counters;
    using Sample = Quorvane::Communication::Port::Snapshot;
    using View = RxData;
    using Kind = RxData::CounterType;

    static constexpr std::array<Kind, 3> Views{RxData::RxUnicast, RxData::RxBroadcast, RxData::RxAll};
    // RxAll is merged from the other two.
    static constexpr std::size_t DerivedViews = 1;
    static constexpr std::array<Kind, 3> ReleaseOrder{RxData::RxBroadcast, RxData::RxUnicast, RxData::RxAll};
    static constexpr Quorvane::Communication::Port::CounterId TimestampId =
        Quorvane::Communication::Port::CounterId::Timestamp;
    static constexpr Quorvane::Communication::Port::CounterId IntervalDurationId =
        Quorvane::Communication::Port::CounterId::IntervalDuration;

    static std::array<Counters, 3> Split(const Sample& sample, const SamplingInterval& samplingInterval) {
        return {sample.unicast, sample.broadcast, std::move(Derive(sample, samplingInterval)[0])};
    }
    // The unicast and broadcast counters alone; RxAll left empty (no merge, no warning).
    static std::array<Counters, 3> SplitOwn(const Sample& sample) { return {sample.unicast, sample.broadcast, {}}; }
    // RxAll, merged from the other two. The merge fills its interval duration, for which it has
    // room however many of the other seven counters it holds.
    static std::array<Counters, 1> Derive(const Sample& sample, const SamplingInterval& samplingInterval) {
        static_assert(CounterValues<Counters>::HasRoom(7), "the merged map has room for the interval duration");
        return {MergeRxAll(sample.unicast, sample.broadcast, samplingInterval)};
    }
};

}  // namespace Detail
}  // namespace API
