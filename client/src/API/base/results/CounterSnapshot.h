#pragma once
// The client side of one reading of a result, for every snapshot and sample class: the views of
// the reading's counters, kept across refreshes, and the server's time of the last reply taken.
// A result class holds one CounterSnapshot (a sample of a history one CounterViews) and states
// only what is its own in `Traits`, derived from SnapshotTraits (the defaults, below):
//
//     struct StreamSnapshotTraits : SnapshotTraits {
//         using Counters = Stream::Counters;      // the counter map of one view
//         using Sample = Stream::Snapshot;        // the counters of one reading, as the server sends them
//         using View = StreamResultTxData;        // View(owner, Kind, Counters), SetResults, CountersGet
//         using Kind = StreamResultTxData::CounterType;
//         // The views in the order they are made and filled; the first holds the time stamp and
//         // the interval duration.
//         static constexpr std::array<Kind, 2> Views{StreamResultTxData::TxUnicast, StreamResultTxData::TxAll};
//         // The order in which the views are released.
//         static constexpr std::array<Kind, 2> ReleaseOrder{StreamResultTxData::TxAll, StreamResultTxData::TxUnicast};
//         static constexpr Stream::CounterId TimestampId = Stream::CounterId::Timestamp;
//         static constexpr Stream::CounterId IntervalDurationId = Stream::CounterId::IntervalDuration;
//         // The counters of each view, in the order of Views. This is where a reading can fail;
//         // `samplingInterval` fills an absent interval duration (see FillIntervalDuration).
//         static std::array<Counters, 2> Split(const Sample& sample, const SamplingInterval& samplingInterval);
//         // How many of the last Views Split derives from the others (a merged view); only they
//         // may ask for the sampling interval. Such a reading also names the counters of its
//         // own views alone (the derived ones left empty), which asks nothing, and those of the
//         // derived views alone:
//         static constexpr std::size_t DerivedViews = 1;
//         static std::array<Counters, 2> SplitOwn(const Sample& sample);
//         static std::array<Counters, 1> Derive(const Sample& sample, const SamplingInterval& samplingInterval);
//     };
//     CounterSnapshot<StreamSnapshotTraits> snapshot_;
//
// A reading's own failures (Split's) change nothing. A reading without derived views asks for
// the sampling interval while it is split, before it stores anything (see
// CounterSnapshot::Accept): when that request fails, or a map has no room for the interval, the
// refresh time stamp is taken and the reading stored as it came, without the interval duration
// (or, for a class that says so, the counters of before stay), and the error leaves. A reading
// with derived views stores the time stamp and its own views first, and asks while it derives
// the others. A wait of that request whose script code destroyed an object of the call ends it
// at once, storing nothing more. The view objects stay across
// refreshes, so references held by scripts stay valid. They live inside the CounterViews (no
// heap object each): a batch refreshes readings by the hundred thousand, and a view reached
// through a pointer of its own costs a cache miss per view.

#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/ChildObject.h"
#include "core/ServedObjects.h"
#include "results/CounterValues.h"

namespace API {

// Asked for the server's sampling interval when a reading lacks its interval duration; each
// call may be a request.
using SamplingInterval = std::function<long long()>;

// The fill of the interval duration: a view whose reading carries no interval duration takes
// the sampling interval, asked first; a map without room for one more counter then raises its
// error (std::runtime_error "StaticVector Capacity exceeded."). Without a sampling interval (an
// empty one) nothing is filled. `counters` is the map being built for a view of type `Counters`.
template <class Counters, class Building>
void FillIntervalDuration(Building& counters, typename Counters::key_type id,
                          const SamplingInterval& samplingInterval) {
    if (!samplingInterval) return;
    const long long interval = samplingInterval();
    counters[id] = interval;
}

// What a reading of one view keeps when it cannot fill in the interval duration (the request
// fails, or its map has no room for it): the counters as they came, or those of the reading
// before (the refresh time stamp is taken either way).
enum class FillFailure { KeepsReading, KeepsCounters };

// What a reading's traits state unless they say otherwise.
struct SnapshotTraits {
    // No view is derived from the others.
    static constexpr std::size_t DerivedViews = 0;
};

namespace Detail {

// One view held in place, with the two steps of a ChildObject handle: Initialize when it is
// made (a failure releases it before the exception leaves), Finalize (a failure is logged as
// ChildObject logs it) and destruction when it is released. Reaching an empty slot raises
// std::runtime_error "<handle type>: value not set.", as an empty ChildObject does.
template <class View> class ViewSlot {
public:
    ViewSlot() noexcept = default;
    ViewSlot(const ViewSlot&) = delete;
    ViewSlot& operator=(const ViewSlot&) = delete;
    ~ViewSlot() { reset(); }

    explicit operator bool() const noexcept { return made_; }

    // Releases the view held, then makes View(args...) in its place.
    template <class... Args> void make(Args&&... args) {
        reset();
        View* view = new (storage_) View(std::forward<Args>(args)...);
        made_ = true;
        try {
            view->Initialize();
        } catch (...) {
            reset();
            throw;
        }
    }

    void reset() noexcept {
        if (!made_) return;
        made_ = false;
        View* view = object();
        ChildObject<View>::finalizeLogged(view);
        view->~View();
    }

    View* get() const {
        if (!made_) throw std::runtime_error(ChildObject<View>::handleName() + ": value not set.");
        return object();
    }

private:
    View* object() const noexcept { return std::launder(reinterpret_cast<View*>(storage_)); }

    alignas(View) mutable unsigned char storage_[sizeof(View)];
    bool made_ = false;
};

}  // namespace Detail

// The views of one reading (see the top of the file).
template <class Traits> class CounterViews {
    static_assert(std::is_base_of_v<SnapshotTraits, Traits>, "a reading's traits derive from SnapshotTraits");

public:
    using Counters = typename Traits::Counters;
    using View = typename Traits::View;
    using Kind = typename Traits::Kind;
    static constexpr std::size_t Count = std::tuple_size_v<decltype(Traits::Views)>;
    using Split = std::array<Counters, Count>;

    static_assert(Count > 0, "a reading has at least one view");
    static_assert(std::tuple_size_v<decltype(Traits::ReleaseOrder)> == Count, "every view is released once");

    CounterViews() = default;
    CounterViews(const CounterViews&) = delete;
    CounterViews& operator=(const CounterViews&) = delete;
    ~CounterViews() { Release(); }

    // Gives view i the counters i, for the first `views` views; an empty slot gets a new view
    // below `owner`.
    template <class Owner> void Fill(Owner& owner, const Split& counters, std::size_t views = Count) {
        for (std::size_t i = 0; i < views && i < Count; ++i) FillOne(owner, counters[i], i);
    }

    // The reading's own views (all but the last Traits::DerivedViews) take their counters of
    // `counters`; then, apart, the derived views theirs.
    template <class Owner> void FillOwn(Owner& owner, const Split& counters) {
        Fill(owner, counters, Count - Traits::DerivedViews);
    }
    template <class Owner>
    void FillDerived(Owner& owner, const std::array<Counters, Traits::DerivedViews>& counters) {
        for (std::size_t i = 0; i < Traits::DerivedViews; ++i) FillOne(owner, counters[i], Count - Traits::DerivedViews + i);
    }

    // Replaces every view by a new, empty one below `owner`.
    template <class Owner> void Reset(Owner& owner) {
        for (std::size_t i = 0; i < Count; ++i) views_[i].make(owner, Traits::Views[i], Counters{});
    }

    // Takes the counters of `other`'s views; the view objects stay.
    void Update(const CounterViews& other) {
        for (std::size_t i = 0; i < Count; ++i) views_[i].get()->SetResults(other.views_[i].get()->CountersGet());
    }

    // Releases the views in the release order.
    void Release() noexcept {
        for (const Kind kind : Traits::ReleaseOrder) views_[IndexOf(kind)].reset();
    }

    // The view of `kind`. Before the first fill it raises std::runtime_error (see ChildObject.h);
    // a kind that is not a view raises std::out_of_range.
    View* Get(Kind kind) const { return views_[IndexOf(kind)].get(); }

    // The time stamp and the interval duration of the first view; an absent counter raises
    // API::PrivateExceptions::CounterUnavailable.
    long long TimestampGet() const { return Read(Traits::TimestampId); }
    long long IntervalDurationGet() const { return Read(Traits::IntervalDurationId); }

private:
    template <class Owner> void FillOne(Owner& owner, const Counters& counters, std::size_t i) {
        if (views_[i])
            views_[i].get()->SetResults(counters);
        else
            views_[i].make(owner, Traits::Views[i], counters);
    }

    static std::size_t IndexOf(Kind kind) {
        for (std::size_t i = 0; i < Count; ++i)
            if (Traits::Views[i] == kind) return i;
        throw std::out_of_range("not a view of this reading");
    }

    long long Read(typename Counters::key_type id) const {
        return CounterValues<Counters>::Read(views_[0].get()->CountersGet(), id);
    }

    std::array<Detail::ViewSlot<View>, Count> views_;
};

// The views of the last reading taken, with the server's time of that reply.
template <class Traits> class CounterSnapshot {
public:
    using Views = CounterViews<Traits>;
    using View = typename Views::View;
    using Kind = typename Views::Kind;

    // Takes `record` (its `timestamp` and its `counters`, a Traits::Sample). Split runs first: an
    // error of its own changes nothing. Without derived views, Split asks for the sampling
    // interval (at most once) before anything is stored: when that request fails, or a view's
    // map has no room for the interval, the time stamp is taken all the same and the counters
    // are as `onFillFailure` says (the reading as it came, without the interval duration, or the
    // counters of before), and the error leaves. A reading with derived views
    // (Traits::DerivedViews) takes the time stamp and its own views, and then derives the others
    // (which may ask for the interval): when that fails, the derived views keep their counters.
    // A wait of that request whose script code destroyed an object of the call
    // (core/ServedObjects.h: the owner, and this reading with it) leaves at once, touching
    // nothing more (without derived views: nothing at all). `taken()` runs once the time stamp
    // is taken (the counts of a reading with a distribution go with it).
    template <class Owner, class Record, class Taken = void (*)()>
    void Accept(Owner& owner, const Record& record, const SamplingInterval& samplingInterval,
                FillFailure onFillFailure = FillFailure::KeepsReading, Taken taken = [] {}) {
        constexpr std::size_t Derived = Traits::DerivedViews;
        static_assert(Derived < Views::Count, "a reading has a view of its own");
        if constexpr (Derived > 0) {
            refreshTimestamp_ = record.timestamp;
            views_.FillOwn(owner, Traits::SplitOwn(record.counters));
            taken();
            views_.FillDerived(owner, Traits::Derive(record.counters, samplingInterval));
        } else {
            // The interval asked at most once (as AskedOnce would) and its failure, kept on this
            // frame: a batch takes readings by the thousand, and a heap cache each would cost
            // more than the reading.
            struct Once {
                const SamplingInterval& ask;
                std::optional<long long> value;
                bool failed;
            } once{samplingInterval, std::nullopt, false};
            // An owner without a sampling interval gives none: nothing is filled.
            const SamplingInterval watched = !samplingInterval ? SamplingInterval() : SamplingInterval([&once] {
                if (!once.value) {
                    try {
                        once.value = once.ask();
                    } catch (const ServedObjectDied&) {
                        throw;  // no failure of the interval: the call ends
                    } catch (...) {
                        once.failed = true;
                        throw;
                    }
                }
                return *once.value;
            });
            // The split is made where it stays (no zero-filled array that it is then copied into).
            const typename Views::Split counters = [&]() -> typename Views::Split {
                try {
                    return Traits::Split(record.counters, watched);
                } catch (const ServedObjectDied&) {
                    throw;
                } catch (...) {
                    // Split fails only once it asked: for the interval, or for room for it.
                    if (!once.failed && !once.value) throw;
                    refreshTimestamp_ = record.timestamp;
                    if (onFillFailure == FillFailure::KeepsReading)
                        views_.Fill(owner, Traits::Split(record.counters, SamplingInterval()));
                    taken();
                    throw;
                }
            }();
            refreshTimestamp_ = record.timestamp;
            views_.Fill(owner, counters);
            taken();
        }
    }

    // Empty views and a refresh time stamp of 0.
    template <class Owner> void Clear(Owner& owner) {
        refreshTimestamp_ = 0;
        views_.Reset(owner);
    }

    void Release() noexcept { views_.Release(); }

    View* Get(Kind kind) const { return views_.Get(kind); }
    long long TimestampGet() const { return views_.TimestampGet(); }
    long long IntervalDurationGet() const { return views_.IntervalDurationGet(); }
    long long RefreshTimestampGet() const noexcept { return refreshTimestamp_; }

private:
    long long refreshTimestamp_ = 0;
    Views views_;
};

namespace Detail {

// A reading of one view: the counters as the server sent them. It is no object of the tree: the
// snapshot or sample that holds it shows the counters itself.
template <class Counters> class CounterView {
public:
    enum class Kind { All };

    template <class Owner> CounterView(Owner&, Kind, Counters counters) : counters_(std::move(counters)) {}
    void Initialize() {}
    void Finalize() {}
    void SetResults(const Counters& counters) { counters_ = counters; }
    const Counters& CountersGet() const noexcept { return counters_; }

private:
    Counters counters_;
};

}  // namespace Detail

// Whether a counter area reports an interval duration.
template <class Id, class = void> struct HasIntervalDuration : std::false_type {};
template <class Id> struct HasIntervalDuration<Id, std::void_t<decltype(Id::IntervalDuration)>> : std::true_type {};

// The traits of a reading of one CounterView. A reading without its interval duration takes the
// sampling interval when one is given and the area has the counter; without one it stays as it
// came.
template <class C> struct SingleViewTraits : SnapshotTraits {
    using Counters = C;
    using Id = typename Counters::key_type;
    using Sample = Counters;
    using View = Detail::CounterView<Counters>;
    using Kind = typename View::Kind;

    static constexpr std::array<Kind, 1> Views{Kind::All};
    static constexpr std::array<Kind, 1> ReleaseOrder{Kind::All};
    static constexpr Id TimestampId = Id::Timestamp;

    static std::array<Counters, 1> Split(const Counters& sample, const SamplingInterval& samplingInterval) {
        Counters counters = sample;
        if constexpr (HasIntervalDuration<Id>::value) {
            if (samplingInterval && NeedsInterval(counters))
                FillIntervalDuration<Counters>(counters, Id::IntervalDuration, samplingInterval);
        }
        return {std::move(counters)};
    }

    // Whether Split asks a given sampling interval for `sample`: it lacks its interval duration
    // (see FillIntervalDuration).
    static bool NeedsInterval(const Counters& sample) {
        if constexpr (HasIntervalDuration<Id>::value)
            return !sample.contains(Id::IntervalDuration);
        else
            return false;
    }
};

}  // namespace API
