#pragma once
// The client side of a server's sample buffer, for every result history: two lists of samples,
// cumulative and interval, each oldest first, fed by the one insert rule of MergeSample.h, with
// the lookups of the ResultHistory interface and the sampling settings of the server. A history
// class holds one CounterHistory and states only what is its own in `Traits`:
//
//     struct StreamHistoryTraits {
//         // The start of the warning logged for a dropped sample.
//         static constexpr const char* LogName = "Stream History";
//         // The commands of the sampling settings, sent through the owner's `send`
//         // (GetIntervalDuration, SetIntervalDuration, GetIntervalCount, SetIntervalCount):
//         ZEPH_SAMPLING_COMMANDS(Stream, GetIntervalBufferLength, SetIntervalBufferLength);
//         // Optional (false when absent): whether the last interval sample is a closed one,
//         // so that IntervalLatestGet answers it rather than the one before it.
//         static constexpr bool LastIntervalIsClosed = false;
//     };
//     CounterHistory<StreamResultData, StreamHistoryTraits> samples_;
//
// A Sample has `long long TimestampGet() const` and `void UpdateCounters(const Sample&)`; a
// sample whose time stamp is held updates the held one in place, so objects handed out keep
// their identity. Replies are taken whole or not at all: the history builds every sample of a
// reply first (which is where a reply can fail) and hands them over with Accept, which only
// inserts.

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ChildObject.h"
#include "results/MergeSample.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/Logging/Logging.h"

// The sampling commands of a history's traits, taken from the area's command namespace `ns`:
// its GetIntervalDuration and SetIntervalDuration, and the commands of the buffer length under
// the names that the area gives them.
#define ZEPH_SAMPLING_COMMANDS(ns, GetLength, SetLength)   \
    using GetIntervalDuration = ns::GetIntervalDuration; \
    using SetIntervalDuration = ns::SetIntervalDuration; \
    using GetIntervalCount = ns::GetLength;              \
    using SetIntervalCount = ns::SetLength

namespace API {

template <class Sample, class Traits> class CounterHistory {
public:
    using Handle = ChildObject<Sample>;
    using Samples = std::vector<Handle>;

    CounterHistory() = default;
    CounterHistory(const CounterHistory&) = delete;
    CounterHistory& operator=(const CounterHistory&) = delete;
    ~CounterHistory() { Clear(); }

    // Takes one reply: its refresh time stamp, then its interval and its cumulative samples,
    // each in reply order, by the insert rule.
    void Accept(long long refreshTimestamp, Samples interval, Samples cumulative) {
        refreshTimestamp_ = refreshTimestamp;
        for (Handle& s : interval) Insert(interval_, std::move(s));
        for (Handle& s : cumulative) Insert(cumulative_, std::move(s));
    }

    // Releases the interval samples, then the cumulative ones, each from the newest; the refresh
    // time stamp stays.
    void Clear() noexcept {
        Release(interval_);
        Release(cumulative_);
    }

    // The server's sampling settings; each call is one request through `owner`. A new interval
    // that the server took empties both lists.
    template <class Owner> static long long SamplingIntervalDurationGet(Owner& owner) {
        return owner.template send<typename Traits::GetIntervalDuration>();
    }
    template <class Owner> void SamplingIntervalDurationSet(Owner& owner, long long duration) {
        owner.template send<typename Traits::SetIntervalDuration>(duration);
        Clear();
    }
    template <class Owner> static long long SamplingBufferLengthGet(Owner& owner) {
        return owner.template send<typename Traits::GetIntervalCount>();
    }
    template <class Owner> static void SamplingBufferLengthSet(Owner& owner, long long length) {
        owner.template send<typename Traits::SetIntervalCount>(length);
    }

    std::vector<Sample*> CumulativeGet() const { return Pointers(cumulative_); }
    std::vector<Sample*> IntervalGet() const { return Pointers(interval_); }
    Sample* CumulativeGetByIndex(std::size_t index) const { return ByIndex(cumulative_, index); }
    Sample* IntervalGetByIndex(std::size_t index) const { return ByIndex(interval_, index); }
    Sample* CumulativeGetByTime(long long timestamp) const { return ByTime(cumulative_, timestamp); }
    Sample* IntervalGetByTime(long long timestamp) const { return ByTime(interval_, timestamp); }

    Sample* CumulativeLatestGet() const {
        if (cumulative_.empty()) throw PrivateExceptions::OutOfRange();
        return cumulative_.back().Get();
    }
    // The newest closed interval: unless the traits say otherwise, the last interval sample is
    // the server's running one.
    Sample* IntervalLatestGet() const {
        if (interval_.empty()) throw PrivateExceptions::OutOfRange();
        if constexpr (LastIntervalIsClosed<Traits>::value) return interval_.back().Get();
        return interval_[interval_.size() >= 2 ? interval_.size() - 2 : 0].Get();
    }

    std::size_t CumulativeLengthGet() const { return cumulative_.size(); }
    std::size_t IntervalLengthGet() const { return interval_.size(); }
    long long RefreshTimestampGet() const { return refreshTimestamp_; }

private:
    template <class T, class = void> struct LastIntervalIsClosed : std::false_type {};
    template <class T>
    struct LastIntervalIsClosed<T, std::void_t<decltype(T::LastIntervalIsClosed)>>
        : std::bool_constant<T::LastIntervalIsClosed> {};

    static long long TimestampOf(const Handle& sample) { return sample->TimestampGet(); }

    static void Release(Samples& samples) noexcept {
        while (!samples.empty()) {
            Handle released = std::move(samples.back());
            samples.pop_back();
        }
    }

    // Puts `sample` into `samples` by the insert rule; a dropped sample is logged.
    static void Insert(Samples& samples, Handle sample) {
        const long long t = TimestampOf(sample);
        const SampleMerge outcome = MergeSample(samples, std::move(sample), TimestampOf,
                                                [](Handle& held, Handle&& s) { held->UpdateCounters(*s); });
        if (outcome != SampleMerge::Dropped) return;
        const auto next = std::upper_bound(samples.begin(), samples.end(), t,
                                           [](long long time, const Handle& s) { return time < TimestampOf(s); });
        QUORVANE_LOG(Quorvane::Logging::WARNING)
            << Traits::LogName << ": Cannot insert received snapshot @ " << t
            << (next == samples.begin() ? "[ns] before first stored snapshot @ " : "[ns] before stored snapshot @ ")
            << TimestampOf(*next) << "[ns]";
    }

    static std::vector<Sample*> Pointers(const Samples& samples) {
        std::vector<Sample*> out;
        out.reserve(samples.size());
        for (const Handle& s : samples) out.push_back(s.Get());
        return out;
    }

    static Sample* ByIndex(const Samples& samples, std::size_t index) {
        if (index >= samples.size()) throw PrivateExceptions::OutOfRange();
        return samples[index].Get();
    }

    static Sample* ByTime(const Samples& samples, long long timestamp) {
        for (const Handle& s : samples)
            if (TimestampOf(s) == timestamp) return s.Get();
        throw PrivateExceptions::OutOfRange();
    }

    long long refreshTimestamp_ = 0;
    Samples cumulative_;
    Samples interval_;
};

}  // namespace API
