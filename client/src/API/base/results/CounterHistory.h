#pragma once
// The client side of a server's sample buffer, for every result history: two lists of samples,
// cumulative and interval, each oldest first, fed by the one insert rule of MergeSample.h, with
// the lookups of the ResultHistory interface and the sampling settings of the server. A history
// class holds one CounterHistory and states only what is its own in `Traits`, derived from
// HistoryTraits (HistoryTraits.h: the log name, the sampling commands, the rule for a sample
// without its time stamp, whether the last interval sample is a closed one):
//
//     CounterHistory<StreamResultData, StreamHistoryTraits> samples_;
//
// A Sample has `long long TimestampGet() const`. A sample whose time stamp is held updates the
// held one in place, so objects handed out keep their identity. A reply is checked whole before
// anything changes: a reply that the history refuses (a sample that its rule cannot place, a new
// sample that Make would refuse) changes nothing. Then the refresh time stamp is taken and the
// samples are merged one by one, list by list in the order that the traits name (MergedFirst),
// each in reply order; making or updating a sample may ask the server (the sampling interval),
// and when that fails, the time stamp and the samples merged before it stay. The history's
// Taking:
//
//     struct Taking {
//         using TakingTraits = ...;  // which optional parts it has (TakingTraits.h)
//         using Reading = ...;       // one sample as the reply gives it (a copy)
//         std::size_t Count(ResultDataType list) const;
//         Reading Read(ResultDataType list, std::size_t index) const;
//         // The time stamp by which `reading` is placed into a list that is `empty` or not
//         // (PlacingTime below): none places it as it came, at the end. It may add the time
//         // stamp to the reading, or raise (the reply is refused).
//         std::optional<long long> Place(Reading& reading, bool empty) const;
//         // Raises what reading the time stamp of a sample placed without one raises.
//         [[noreturn]] void Untimed() const;
//         // A new sample of `reading` for `list` (also of one that the rule drops, made
//         // before it is dropped, when the traits say MakesDropped); it may ask the server,
//         // and fail.
//         Handle Make(Reading&& reading, ResultDataType list);
//         // Optional: what a held sample takes (Staged; the reading itself when absent), made
//         // first ...
//         Staged Stage(Reading&& reading);
//         // ... and taken; either may ask the server, and fail.
//         void Update(Sample& held, Staged&& staged);
//         // Optional: raises what Make would refuse for `reading`, making nothing (Check).
//         void CheckNew(const Reading& reading, ResultDataType list) const;
//     };
//
// Under the rule UntimedSample::Appended (the traits' `Untimed`), held samples without a time
// stamp are passed over when a sample is placed.

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ChildObject.h"
#include "results/MergeSample.h"
#include "core/PrivateExceptions.h"
#include "results/ResultDataType.h"
#include "results/HistoryTraits.h"
#include "results/TakingTraits.h"
#include "Quorvane/Logging/Logging.h"

namespace API {

// The time stamp by which a sample whose counters are `counters` is placed by `Rule` into a list
// that is `empty` or not, its time stamp being counter `id`; none: the sample goes as it came.
template <UntimedSample Rule, class Counters>
std::optional<long long> PlacingTime(Counters& counters, typename Counters::key_type id, bool empty) {
    if (const auto* timestamp = counters.find(id)) return *timestamp;
    if constexpr (Rule == UntimedSample::Refused) {
        throw PrivateExceptions::CounterUnavailable(id);
    } else if constexpr (Rule == UntimedSample::Appended) {
        return std::nullopt;
    } else {
        if (empty) return std::nullopt;
        if constexpr (Rule == UntimedSample::ZeroAdded) {
            counters[id] = 0;
            return 0;
        } else if constexpr (Rule == UntimedSample::RefusedUnlessFirst) {
            throw PrivateExceptions::CounterUnavailable(id);
        } else {
            throw std::out_of_range("map::at:  key not found");
        }
    }
}

template <class Sample, class Traits> class CounterHistory {
    static_assert(std::is_base_of_v<HistoryTraits, Traits>, "a history's traits derive from HistoryTraits");

public:
    using Handle = ChildObject<Sample>;
    using Samples = std::vector<Handle>;

    CounterHistory() = default;
    CounterHistory(const CounterHistory&) = delete;
    CounterHistory& operator=(const CounterHistory&) = delete;
    ~CounterHistory() { Clear(); }

    // Takes one reply through `taking` (see the top of the file): checked whole first (a refused
    // reply changes nothing), then the refresh time stamp is taken and each list merged in turn
    // (MergedFirst first), sample by sample: where a sample goes is decided against the held
    // samples and those of this reply before it, a new one is made and appended, a held one
    // updated, a dropped one logged (and made first when the Taking's traits say so). A failure
    // of making or updating a sample leaves the time stamp and the samples merged before it.
    template <class Taking> void Accept(long long refreshTimestamp, Taking& taking) {
        Check(taking);
        refreshTimestamp_ = refreshTimestamp;
        for (const ResultDataType list : Order()) Merge(list, taking);
    }

    // Samples made already: placed by their TimestampGet, a held one taking a newer one's counters
    // with `UpdateCounters(const Sample&)`. Those that are dropped or update a held one are
    // released when the call returns.
    void Accept(long long refreshTimestamp, Samples interval, Samples cumulative) {
        Made made{interval, cumulative};
        Accept(refreshTimestamp, made);
    }

    // Raises what Accept would refuse for the readings of `taking`, making nothing and changing
    // nothing (a batched refresh asks every history before any takes its record). The lists are
    // checked in the order in which they are merged.
    template <class Taking> void Check(const Taking& taking) const {
        for (const ResultDataType list : Order()) {
            Checked<Taking> checked{taking};
            Place(Of(list), list, taking, checked);
        }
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
        if constexpr (Traits::LastIntervalIsClosed) return interval_.back().Get();
        return interval_[interval_.size() >= 2 ? interval_.size() - 2 : 0].Get();
    }

    std::size_t CumulativeLengthGet() const { return cumulative_.size(); }
    std::size_t IntervalLengthGet() const { return interval_.size(); }
    long long RefreshTimestampGet() const { return refreshTimestamp_; }

private:
    static long long TimestampOf(const Handle& sample) { return sample->TimestampGet(); }

    // What a held sample takes: the reading, unless the Taking's traits say that it stages it.
    template <class T, bool = T::TakingTraits::Stages> struct StagedOf {
        static_assert(std::is_base_of_v<TakingTraits, typename T::TakingTraits>, "a Taking names its TakingTraits");
        using type = typename T::Reading;
        static constexpr bool stages = false;
    };
    template <class T> struct StagedOf<T, true> {
        static_assert(std::is_base_of_v<TakingTraits, typename T::TakingTraits>, "a Taking names its TakingTraits");
        using type = decltype(std::declval<T&>().Stage(std::declval<typename T::Reading&&>()));
        static constexpr bool stages = true;
    };
    template <class T> using ChecksNew = std::bool_constant<T::TakingTraits::ChecksNew>;
    template <class T> using MakesDropped = std::bool_constant<T::TakingTraits::MakesDropped>;

    // A sample dropped by the insert rule, for the warning: its time stamp and that of the held
    // sample that it would have stood before.
    struct Dropped {
        long long timestamp;
        long long next;
        bool first;
    };

    // The lists in the order in which a reply is merged.
    static constexpr std::array<ResultDataType, 2> Order() {
        constexpr ResultDataType first = Traits::MergedFirst;
        return {first, first == ResultDataType::Interval ? ResultDataType::Cumulative : ResultDataType::Interval};
    }
    Samples& Of(ResultDataType list) { return list == ResultDataType::Interval ? interval_ : cumulative_; }
    const Samples& Of(ResultDataType list) const {
        return list == ResultDataType::Interval ? interval_ : cumulative_;
    }

    // Merges the readings of `list` into its samples. The new samples join the list when the
    // readings are done, or when one fails: they are placed as this reply's (Place), behind the
    // held ones.
    template <class Taking> void Merge(ResultDataType list, Taking& taking) {
        Samples& samples = Of(list);
        Merging<Taking> merging(taking, samples);
        try {
            Place(samples, list, taking, merging);
        } catch (...) {
            merging.Join();
            throw;
        }
        merging.Join();
    }

    // The steps of one list's merge (Merge): each done as its reading is placed.
    template <class Taking> class Merging {
    public:
        using Reading = typename Taking::Reading;
        using Staged = typename StagedOf<Taking>::type;

        Merging(Taking& taking, Samples& samples) : taking_(taking), samples_(samples) {}

        void Append(Reading&& reading, ResultDataType list) { appended_.push_back(taking_.Make(std::move(reading), list)); }
        // `target` counts the held samples, then the samples appended by this reply.
        void Update(std::size_t held, std::size_t target, Reading&& reading) {
            Sample& sample = target < held ? *samples_[target] : *appended_[target - held];
            taking_.Update(sample, Stage(std::move(reading)));
        }
        // A reading made before it is dropped is released after the warning.
        void Drop(const Dropped& d, Reading&& reading, ResultDataType list) {
            std::optional<Handle> made;
            if constexpr (MakesDropped<Taking>::value) made.emplace(taking_.Make(std::move(reading), list));
            QUORVANE_LOG(Quorvane::Logging::WARNING)
                << Traits::LogName << ": Cannot insert received snapshot @ " << d.timestamp
                << (d.first ? "[ns] before first stored snapshot @ " : "[ns] before stored snapshot @ ") << d.next
                << "[ns]";
        }
        // The new samples join the list.
        void Join() {
            for (Handle& sample : appended_) samples_.push_back(std::move(sample));
            appended_.clear();
        }

    private:
        Staged Stage(Reading&& reading) {
            if constexpr (StagedOf<Taking>::stages)
                return taking_.Stage(std::move(reading));
            else
                return std::move(reading);
        }

        Taking& taking_;
        Samples& samples_;
        std::vector<Handle> appended_;
    };

    // The same decisions, made to find what they would raise (Check).
    template <class Taking> struct Checked {
        using Reading = typename Taking::Reading;
        void Append(Reading&& reading, ResultDataType list) {
            if constexpr (ChecksNew<Taking>::value) taking.CheckNew(reading, list);
        }
        void Update(std::size_t, std::size_t, Reading&&) {}
        void Drop(const Dropped&, Reading&& reading, ResultDataType list) {
            if constexpr (MakesDropped<Taking>::value && ChecksNew<Taking>::value) taking.CheckNew(reading, list);
        }
        const Taking& taking;
    };

    // Decides where each reading of `list` goes, in reply order, against the held samples and
    // the readings appended before it, and tells `steps`.
    template <class Taking, class Steps>
    static void Place(const Samples& held, ResultDataType list, const Taking& taking, Steps& steps) {
        constexpr bool passes = Traits::Untimed == UntimedSample::Appended;
        // The time stamps of the readings appended by this reply.
        std::vector<std::optional<long long>> appended;
        const std::size_t count = taking.Count(list);
        for (std::size_t i = 0; i < count; ++i) {
            typename Taking::Reading reading = taking.Read(list, i);
            const std::size_t size = held.size() + appended.size();
            const std::optional<long long> t = taking.Place(reading, size == 0);
            if (!t) {
                appended.push_back(std::nullopt);
                steps.Append(std::move(reading), list);
                continue;
            }
            const auto timeAt = [&](std::size_t k) {
                if constexpr (passes) {
                    if (k >= held.size()) return appended[k - held.size()];
                    try {
                        return std::optional<long long>(held[k]->TimestampGet());
                    } catch (const PrivateExceptions::CounterUnavailable&) {
                        return std::optional<long long>();
                    }
                } else {
                    if (k < held.size()) return held[k]->TimestampGet();
                    if (!appended[k - held.size()]) taking.Untimed();
                    return *appended[k - held.size()];
                }
            };
            const SamplePlace place = PlaceSample(size, *t, timeAt);
            if (place.outcome == SampleMerge::Appended) {
                appended.push_back(t);
                steps.Append(std::move(reading), list);
            } else if (place.outcome == SampleMerge::Updated) {
                steps.Update(held.size(), place.index, std::move(reading));
            } else {
                steps.Drop(Dropped{*t, *std::optional<long long>(timeAt(place.index)), place.first}, std::move(reading),
                           list);
            }
        }
    }

    // Samples made already (the Accept of Samples).
    struct Made {
        using TakingTraits = API::TakingTraits;
        using Reading = Handle;
        std::size_t Count(ResultDataType list) const { return Of(list).size(); }
        Handle Read(ResultDataType list, std::size_t index) const { return Of(list)[index]; }
        std::optional<long long> Place(Handle& sample, bool) const { return sample->TimestampGet(); }
        [[noreturn]] void Untimed() const { throw std::logic_error("a made sample without a time stamp"); }
        Handle Make(Handle&& sample, ResultDataType) { return std::move(sample); }
        void Update(Sample& held, Handle&& newer) { held.UpdateCounters(*newer); }
        const Samples& Of(ResultDataType list) const { return list == ResultDataType::Interval ? interval : cumulative; }
        const Samples& interval;
        const Samples& cumulative;
    };

    static void Release(Samples& samples) noexcept {
        while (!samples.empty()) {
            Handle released = std::move(samples.back());
            samples.pop_back();
        }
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
