#pragma once
// The result classes of every frame-level counter area (streams, frames, and the receive
// analysers that count alike): a snapshot of the owner's counters, one sample of the owner's
// history, and the history. Each reading has one view: the counters as the server sent them.
// A concrete class derives from the template of its kind, names its owner and its command, and
// refreshes once at the end of its constructor:
//
//     class StreamResultSnapshot : public FrameLevelSnapshot<StreamResultSnapshot, Stream::GetCounters> {
//     public:
//         explicit StreamResultSnapshot(Stream& stream)
//             : FrameLevelSnapshot(stream, stream, "StreamResultSnapshot", fill) { RefreshImpl(); }
//     };
//
// The owner comes as its place in the object tree and its client object (connection and remote
// id): every request names the owner's remote id on the owner's connection, whatever the owner
// is. A snapshot's reading that lacks its interval duration takes the sampling interval that
// the owner gives (asked once the reading is stored, see CounterSnapshot.h); without one the
// counter stays absent. When the interval cannot be had, or the counter map has no room for it
// (std::runtime_error "StaticVector Capacity exceeded."), the error leaves once the reading is
// taken (FillFailure says what stays).
//
// A counter that the server did not report is absent, not zero: its getter raises
// API::PrivateExceptions::CounterUnavailable with the counter's name, and a description prints
// "(unavailable)".

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/AbstractObject.h"
#include "core/Duration.h"
#include "core/WrappingArithmetic.h"
#include "core/PrivateExceptions.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"
#include "results/AbstractRefreshableResult.h"
#include "results/OwnedResult.h"
#include "results/CachedSampling.h"
#include "results/CounterHistory.h"
#include "results/CounterSnapshot.h"
#include "results/CounterValues.h"
#include "results/DistributionSnapshot.h"
#include "results/MergeSample.h"
#include "results/RefreshableResultImpl.h"
#include "results/ResultCounters.h"
#include "results/ResultDataType.h"
#include "results/ResultHistory.h"
#include "results/SampleLists.h"
#include "results/TakingTraits.h"

namespace API {
namespace Detail {

// A time or duration in nanoseconds as a description shows it.
inline std::string DurationText(long long nanoseconds) {
    return MetaData::ToStringImpl(Duration(nanoseconds), MetaData::Identity<Duration>());
}

// ResultCounters (or `Interface`, an interface that extends it) over the counter map that
// Derived::CountersGet answers.
template <class Derived, class Counters, class Interface = ResultCounters> class FrameLevelReadings : public Interface {
public:
    using Id = typename Counters::key_type;

    long long TimestampGet() const override { return Read(Id::Timestamp); }
    long long TimestampFirstGet() const override { return Read(Id::TimestampFirst); }
    long long TimestampLastGet() const override { return Read(Id::TimestampLast); }
    long long PacketCountGet() const override { return Read(Id::PacketCount); }
    long long ByteCountGet() const override { return Read(Id::ByteCount); }
    int FramesizeMaximumGet() const override { return Low32(Read(Id::FramesizeMaximum)); }
    int FramesizeMinimumGet() const override { return Low32(Read(Id::FramesizeMinimum)); }
    // The sampling interval of the reading, in nanoseconds.
    long long IntervalDurationGet() const { return Read(Id::IntervalDuration); }

private:
    long long Read(Id id) const {
        return CounterValues<Counters>::Read(static_cast<const Derived&>(*this).CountersGet(), id);
    }
};

}  // namespace Detail

// The sampling interval that a snapshot of `owner` fills in: that of the owner's history, which
// the owner makes when it has none yet.
template <class Owner> SamplingInterval HistoryInterval(Owner& owner) {
    return [&owner] { return owner.ResultHistoryGet()->SamplingIntervalDurationGet(); };
}

// What a snapshot's Clear leaves: no counters at all, or an empty reading at time 0 whose
// interval duration is filled in like that of a reply without one.
enum class SnapshotClear { Empty, FilledReading };

// The owner's counters as of the last refresh. Cmd answers a Reading (a refresh time stamp and
// the counter map). Made by its owner on first request and refreshed then; refreshed alone
// (Refresh, the owner's Refresh or description) or batched with the results of its server
// (Zephrodyne::ResultsRefresh). A failed request or a reply that does not decode changes nothing.
// A reading without its interval duration is stored with the refresh time stamp before the
// sampling interval is asked (which may make the owner's history); when that request fails,
// or the map has no room for the interval (std::runtime_error "StaticVector Capacity
// exceeded."), the reading stays as T's FillFailure says (as it came, unless T keeps its
// counters of before) and the error leaves. A batched refresh hands record i to result i, in
// order, through this same step: a failed request or a map without room stops the batch at its
// result, the results before keeping what they took and the later ones their earlier readings.
//
// A reading with a distribution (counts per key beside the counters, DistributionSnapshot.h)
// names where its record keeps the counts (`Distribution`, for example SizeCounts) and the
// interface through which scripts read them (`Interface`, which extends ResultCounters and
// which T completes with the readers of the counts, through DistributionGet).
//
// What T may state otherwise, by declaring its own static member of the name: whether it shows
// the interval duration among its attributes (`ShowsIntervalDuration`), and what a reading
// without room for the interval duration keeps (`OnFillFailure`).
template <class T, class Cmd, class Distribution = void, class Interface = ResultCounters>
class FrameLevelSnapshot
    : public OwnedResult<T, Cmd>,
      public Detail::FrameLevelReadings<FrameLevelSnapshot<T, Cmd, Distribution, Interface>,
                                        decltype(std::declval<typename Cmd::result_type>().counters), Interface>,
      public proxy::Proxiable<T> {
    friend class API::RefreshableResultImpl<T, Cmd>;

public:
    using Record = typename Cmd::result_type;
    using Counters = decltype(std::declval<Record>().counters);
    // A batched refresh hands each snapshot its record as a refresh alone takes it: the snapshot
    // asks the sampling interval, when its reading lacks it, as it takes it, and finds then
    // whether its map has room for it.
    using RefreshTraits = typename OwnedResult<T, Cmd>::RefreshTraits;
    // Every snapshot of an area that reports the interval duration shows it.
    static constexpr bool ShowsIntervalDuration = true;
    static constexpr FillFailure OnFillFailure = FillFailure::KeepsReading;

    // Registers the counter attributes (without "Interval.Duration" for an area that has none)
    // and "Refresh.Timestamp".
    void Initialize() override {
        if constexpr (HasIntervalDuration<typename Counters::key_type>::value &&
                      T::ShowsIntervalDuration)
            RegisterCounterAttributes(*this, *this, [this] { return this->IntervalDurationGet(); });
        else
            RegisterCounterAttributes(*this, *this, {});
        this->RegisterAttributeImpl("Refresh.Timestamp",
                                    [this] { return Detail::DurationText(RefreshTimestampGet()); });
        this->AbstractObject::Initialize();
    }
    void Finalize() override { this->AbstractObject::Finalize(); }

    // Takes one reply: its refresh time stamp and its counters, which replace the held ones.
    void AcceptResult(const Record& record) { setResult(record); }
    // Drops every counter (and every count of the distribution) and sets the refresh time stamp
    // to 0. With SnapshotClear::FilledReading the cleared reading then takes the sampling
    // interval as a reply without one would (which may ask the owner for it; an error of that
    // leaves the snapshot as it was); otherwise it sends nothing.
    void Clear() {
        if (clear_ == SnapshotClear::FilledReading)
            snapshot_.Accept(*this, Record{}, samplingInterval_, T::OnFillFailure);
        else
            snapshot_.Clear(*this);
    }
    // The server's time of the last reply taken; 0 before the first and after Clear.
    long long RefreshTimestampGet() const noexcept { return snapshot_.RefreshTimestampGet(); }
    const Counters& CountersGet() const { return snapshot_.Get(Views::Kind::All)->CountersGet(); }

private:
    using Views = SingleViewTraits<Counters>;
    using Reading = std::conditional_t<std::is_void_v<Distribution>, CounterSnapshot<Views>,
                                       DistributionSnapshot<Views, Distribution>>;

protected:
    FrameLevelSnapshot(AbstractObject& owner, const Quorvane::RPC::AbstractClientObject& source, const std::string& name,
                       SamplingInterval samplingInterval, SnapshotClear clear = SnapshotClear::Empty)
        : OwnedResult<T, Cmd>(owner, source, name),
          samplingInterval_(std::move(samplingInterval)),
          clear_(clear) {}
    ~FrameLevelSnapshot() override = default;

    // The counters and the counts of the last reply taken.
    const Reading& DistributionGet() const noexcept { return snapshot_; }

private:
    void setResult(const Record& record) { snapshot_.Accept(*this, record, samplingInterval_, T::OnFillFailure); }

    SamplingInterval samplingInterval_;
    SnapshotClear clear_;
    Reading snapshot_;
};

// Where a sample's interval duration comes from when its counters lack it; a sample class that
// takes it otherwise than FromHistory declares its own `static constexpr SampleInterval
// IntervalSource = ...;`:
enum class SampleInterval {
    // IntervalDurationGet answers the history's sampling interval, asked when it is read.
    FromHistory,
    // A new sample takes the history's sampling interval into its counters (asked of the history
    // as it is made); a sample updated in place takes the new counters as they came.
    Filled,
    // Nothing stands in: IntervalDurationGet raises CounterUnavailable.
    None,
};

// One sample of a history: cumulative or interval counters of one sampling interval. Its parent
// is the history, but it stays out of the history's child list, so descriptions and refreshes
// of the object tree do not visit it; the history's lists own it.
//
// `Interface` is as for FrameLevelSnapshot: ResultCounters or an interface that extends it.
template <class T, class History, class Counters, class Interface = ResultCounters>
class FrameLevelSample
    : public AbstractObject,
      public Detail::FrameLevelReadings<FrameLevelSample<T, History, Counters, Interface>, Counters, Interface>,
      public proxy::Proxiable<T> {
public:
    static constexpr SampleInterval IntervalSource = SampleInterval::FromHistory;

    // Registers the counter attributes ("Interval.Duration" through T's IntervalDurationGet).
    void Initialize() override {
        RegisterCounterAttributes(*this, *this, [this] { return static_cast<const T&>(*this).IntervalDurationGet(); });
        AbstractObject::Initialize();
    }
    void Finalize() override { AbstractObject::Finalize(); }
    // Registers "Snapshot.Type" as T::TypeText writes it (by default "Cumulative" or
    // "Interval"); T adds its own attributes after it.
    void RegisterAttributes() override {
        AbstractObject::RegisterAttributes();
        RegisterAttributeImpl("Snapshot.Type", [this] { return T::TypeText(type_); });
    }
    static std::string TypeText(ResultDataType type) {
        return MetaData::ToStringImpl(type, MetaData::Identity<ResultDataType>());
    }

    // Replaces every counter by `counters`, as they came (a counter that they lack becomes
    // absent, the interval duration too); type and identity stay.
    void update(Counters counters) { views_.Fill(*this, {std::move(counters)}); }
    ResultDataType TypeGet() const noexcept { return type_; }
    const Counters& CountersGet() const { return views_.Get(Views::Kind::All)->CountersGet(); }
    // The sample's interval duration; without one, what IntervalSource says: the history's
    // sampling interval (which may ask the server), or CounterUnavailable.
    long long IntervalDurationGet() const {
        if constexpr (T::IntervalSource == SampleInterval::FromHistory) {
            if (!CountersGet().contains(Counters::key_type::IntervalDuration))
                return history_.SamplingIntervalDurationGet();
        }
        return Readings::IntervalDurationGet();
    }

protected:
    // A sample of `counters`. One whose IntervalSource is Filled takes `samplingInterval`'s when
    // it has no interval duration: an error of that call, or a map without room for it
    // (std::runtime_error "StaticVector Capacity exceeded."), leaves the constructor.
    FrameLevelSample(History& history, const Counters& counters, ResultDataType type,
                     const SamplingInterval& samplingInterval, const std::string& name)
        : AbstractObject(history, name), history_(history), type_(type) {
        history.UnregisterChild(this);
        const bool fills = T::IntervalSource == SampleInterval::Filled;
        views_.Fill(*this, Views::Split(counters, fills ? samplingInterval : SamplingInterval()));
    }
    FrameLevelSample(History& history, const Counters& counters, ResultDataType type, const std::string& name)
        : FrameLevelSample(history, counters, type, SamplingInterval(), name) {}
    ~FrameLevelSample() override = default;

private:
    using Views = SingleViewTraits<Counters>;
    using Readings = Detail::FrameLevelReadings<FrameLevelSample, Counters, Interface>;

    History& history_;
    ResultDataType type_;
    CounterViews<Views> views_;
};

// The owner's counters sampled by the server: each refresh fetches the server's sample buffer
// and merges it into two lists kept on the client, cumulative and interval, by the one insert
// rule of MergeSample.h (a held time stamp updates that sample in place, an older sample is
// dropped with a warning, a newer one is appended). The lists grow until Clear, the owner's
// ResultClear or a new sampling interval empties them. The sampling settings are asked once
// and then kept (CachedSampling.h). Cmd answers a ReadingHistory; `Traits` names the commands
// of the sampling settings and the log name (CounterHistory.h).
//
// A sample without its time stamp is placed by the rule that the traits name (`Untimed`,
// CounterHistory.h). A failed request, a reply that does not decode, a sample that the rule
// refuses, a new sample without room for the sampling interval, leaves both lists and the
// refresh time stamp as they were. A reply is merged list by list (the traits' MergedFirst
// first); a new sample that takes the sampling interval asks for it as it is made, and when that
// request fails, the refresh time stamp and the samples merged before stay.
template <class T, class Sample, class Cmd, class Traits>
class FrameLevelHistory : public OwnedResult<T, Cmd>, public SampleLists<Sample, Traits>, public proxy::Proxiable<T> {
    friend class API::RefreshableResultImpl<T, Cmd>;
    using Samples = CounterHistory<Sample, Traits>;
    using SampleLists<Sample, Traits>::samples_;

public:
    using Record = typename Cmd::result_type;
    using Counters = typename std::decay_t<decltype(std::declval<Record>().interval)>::value_type;
    // A batched refresh checks every history with its record (CheckAccept) before any takes
    // its record.
    struct RefreshTraits : OwnedResult<T, Cmd>::RefreshTraits {
        static constexpr bool ChecksAccept = true;
    };
    // A history class whose records carry more than counter maps may check what goes with map
    // `index` of the record's list `type` as the merge reaches it (before its time stamp is
    // read), and say so here:
    //     static void CheckRecord(const Record& record, ResultDataType type, std::size_t index);
    static constexpr bool ChecksRecord = false;
    // ... and may build and update its samples itself, saying so here:
    //     static Sample* MakeSample(T& history, const Record& record, ResultDataType type,
    //                               std::size_t index, Counters counters);
    //     static void UpdateSample(Sample& held, const Record& record, ResultDataType type,
    //                              std::size_t index, Counters counters);
    // make the sample of map `index` of the record's list of `type` (its counters as the history
    // placed them) and update a held one with it; otherwise a sample is made from its counter
    // map alone and takes a newer one with its `update`.
    static constexpr bool MakesSamples = false;

    // Registers "Refresh.Timestamp", "Sampling.IntervalDuration" and "Sampling.BufferLength"
    // (the last two ask the server when printed while they are not known).
    void Initialize() override {
        this->RegisterAttributeImpl("Refresh.Timestamp",
                                    [this] { return Detail::DurationText(RefreshTimestampGet()); });
        this->RegisterAttributeImpl(Traits::IntervalAttribute,
                                    [this] { return Detail::DurationText(SamplingIntervalDurationGet()); });
        this->RegisterAttributeImpl("Sampling.BufferLength",
                                    [this] { return std::to_string(SamplingBufferLengthGet()); });
        this->AbstractObject::Initialize();
    }
    // Releases every sample, then the object core's Finalize; sends nothing.
    void Finalize() override {
        this->Clear();
        this->AbstractObject::Finalize();
    }

    // Merges one reply.
    void AcceptResult(const Record& record) { setResult(record); }
    // Raises what taking `record` would raise here (what T's CheckRecord refuses, a sample that
    // the rule refuses, a new sample without room for its interval duration), in the order of
    // the merge, changing nothing; a batched refresh runs it on every history before any takes
    // its record.
    void CheckAccept(const Record& record) const {
        samples_.Check(Taking(const_cast<T&>(static_cast<const T&>(*this)), record, SamplingInterval()));
    }
    // Clear (SampleLists.h) empties both lists; the sampling settings stay.
    using SampleLists<Sample, Traits>::RefreshTimestampGet;

    long long SamplingIntervalDurationGet() const override { return sampling_.IntervalDurationGet(this->owner_); }
    // Sends the new interval unchecked; once the server took it, keeps it and empties both lists.
    void SamplingIntervalDurationSet(long long duration) override {
        samples_.SamplingIntervalDurationSet(this->owner_, duration);
        sampling_.IntervalDurationTaken(duration);
    }
    long long SamplingBufferLengthGet() const override { return sampling_.BufferLengthGet(this->owner_); }
    // Sends the new length unchecked; once the server took it, keeps it. The lists stay.
    void SamplingBufferLengthSet(long long length) override {
        Samples::SamplingBufferLengthSet(this->owner_, length);
        sampling_.BufferLengthTaken(length);
    }

protected:
    FrameLevelHistory(AbstractObject& owner, const Quorvane::RPC::AbstractClientObject& source, const std::string& name)
        : OwnedResult<T, Cmd>(owner, source, name) {}
    ~FrameLevelHistory() override = default;

private:
    // The samples of one record as the history takes them (CounterHistory.h).
    class Taking {
    public:
        struct TakingTraits : API::TakingTraits {
            static constexpr bool ChecksNew = true;
        };
        struct Reading {
            Counters counters;
            std::size_t index;  // in the record's list
        };

        Taking(T& history, const Record& record, const SamplingInterval& samplingInterval)
            : history_(history), record_(record), samplingInterval_(samplingInterval) {}

        std::size_t Count(ResultDataType list) const { return Maps(list).size(); }
        Reading Read(ResultDataType list, std::size_t index) const {
            if constexpr (T::ChecksRecord) T::CheckRecord(record_, list, index);
            return {Maps(list)[index], index};
        }
        std::optional<long long> Place(Reading& reading, bool empty) const {
            return PlacingTime<Traits::Untimed>(reading.counters, Id::Timestamp, empty);
        }
        [[noreturn]] void Untimed() const { throw PrivateExceptions::CounterUnavailable(Id::Timestamp); }
        typename Samples::Handle Make(Reading&& reading, ResultDataType list) {
            if constexpr (T::MakesSamples)
                return typename Samples::Handle(
                    T::MakeSample(history_, record_, list, reading.index, std::move(reading.counters)));
            else if constexpr (Sample::IntervalSource == SampleInterval::Filled)
                return typename Samples::Handle(new Sample(history_, reading.counters, list, samplingInterval_));
            else
                return typename Samples::Handle(new Sample(history_, reading.counters, list));
        }
        // Every reading of one list is of one type; the held sample knows it.
        void Update(Sample& held, Reading&& reading) {
            if constexpr (T::MakesSamples)
                T::UpdateSample(held, record_, held.TypeGet(), reading.index, std::move(reading.counters));
            else
                held.update(std::move(reading.counters));
        }
        // A new sample that takes the sampling interval needs room for it.
        void CheckNew(const Reading& reading, ResultDataType) const {
            if constexpr (Sample::IntervalSource == SampleInterval::Filled) {
                if (SingleViewTraits<Counters>::NeedsInterval(reading.counters)) {
                    Counters filled = reading.counters;
                    filled[Id::IntervalDuration] = 0;
                }
            }
        }

    private:
        using Id = typename Counters::key_type;
        const std::vector<Counters>& Maps(ResultDataType list) const {
            return list == ResultDataType::Interval ? record_.interval : record_.cumulative;
        }

        T& history_;
        const Record& record_;
        const SamplingInterval& samplingInterval_;
    };

    // A new sample that lacks its interval duration asks the history's (kept once known) as it
    // is made.
    void setResult(const Record& record) {
        const SamplingInterval samplingInterval = [this] { return SamplingIntervalDurationGet(); };
        Taking taking(static_cast<T&>(*this), record, samplingInterval);
        samples_.Accept(record.timestamp, taking);
    }

    mutable CachedSampling<Traits> sampling_;
};

}  // namespace API
