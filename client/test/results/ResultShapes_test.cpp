// The shapes that every result class is built on, with samples, owners and maps of their own:
// the sample lists of a history, the views of a snapshot and the counters of a view.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "results/CounterHistory.h"
#include "results/CounterSnapshot.h"
#include "results/CounterValues.h"
#include "Quorvane/Communication/FastMap.h"
#include "Quorvane/Communication/Port.h"
#include "Quorvane/Communication/Readings.h"
#include "Quorvane/Communication/StaticMap.h"
#include "support/ObjectTestSupport.h"

namespace {

std::vector<std::string> sJournal;

struct Reading {
    Reading(long long t, long long value) : t(t), value(value) {}
    void Initialize() {}
    void Finalize() { sJournal.push_back("finalize " + std::to_string(t)); }
    long long TimestampGet() const { return t; }
    void UpdateCounters(const Reading& other) { value = other.value; }
    long long t;
    long long value;
};

// Commands are stood in for by their names; the owner records what it was asked to send.
struct GetDuration {};
struct SetDuration {};
struct GetCount {};
struct SetCount {};

struct Traits : API::HistoryTraits {
    static constexpr const char* LogName = "Meter History";
    using GetIntervalDuration = GetDuration;
    using SetIntervalDuration = SetDuration;
    using GetIntervalCount = GetCount;
    using SetIntervalCount = SetCount;
};

struct Owner {
    template <class Cmd, class... Args> long long send(Args... args) {
        sent.push_back(std::string(typeid(Cmd).name()) + " " + std::to_string(sizeof...(args)));
        if (refuse) throw std::runtime_error("refused");
        return 42;
    }
    std::vector<std::string> sent;
    bool refuse = false;
};

using History = API::CounterHistory<Reading, Traits>;

History::Samples Make(std::vector<std::pair<long long, long long>> readings) {
    History::Samples samples;
    for (const auto& [t, value] : readings) samples.emplace_back(new Reading(t, value));
    return samples;
}

std::vector<long long> Times(const std::vector<Reading*>& samples) {
    std::vector<long long> times;
    for (const Reading* s : samples) times.push_back(s->t);
    return times;
}

TEST(CounterHistory, MergesKeepsIdentityAndLogsUnderTheClassName) {
    History history;
    history.Accept(100, Make({{10, 1}, {20, 2}, {30, 3}}), Make({{30, 6}}));
    Reading* twenty = history.IntervalGetByTime(20);
    EXPECT_EQ(history.IntervalLatestGet(), twenty);
    EXPECT_EQ(history.CumulativeLatestGet()->value, 6);

    TreeTest::LogCapture log;
    sJournal.clear();
    history.Accept(200, Make({{5, 0}, {20, 12}, {40, 4}}), {});
    EXPECT_EQ(Times(history.IntervalGet()), (std::vector<long long>{10, 20, 30, 40}));
    EXPECT_EQ(history.IntervalGetByIndex(1), twenty);
    EXPECT_EQ(twenty->value, 12);
    EXPECT_EQ(history.RefreshTimestampGet(), 200);
    // The dropped sample and the copy that updated the held one are released.
    EXPECT_EQ(sJournal, (std::vector<std::string>{"finalize 5", "finalize 20"}));
    bool logged = false;
    for (const auto& line : log.lines())
        logged |= line.second.find("Meter History: Cannot insert received snapshot @ 5[ns] before first stored "
                                   "snapshot @ 10[ns]") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_THROW(history.CumulativeGetByIndex(1), API::PrivateExceptions::OutOfRange);
}

TEST(CounterHistory, ClearReleasesIntervalThenCumulativeNewestFirstOnlyAfterTheServerTookANewInterval) {
    History history;
    history.Accept(100, Make({{10, 1}, {20, 2}}), Make({{10, 1}, {20, 3}}));
    Owner owner;
    owner.refuse = true;
    sJournal.clear();
    EXPECT_THROW(history.SamplingIntervalDurationSet(owner, 5), std::runtime_error);
    EXPECT_EQ(history.IntervalLengthGet() + history.CumulativeLengthGet(), 4u);
    EXPECT_TRUE(sJournal.empty());

    owner.refuse = false;
    History::SamplingBufferLengthSet(owner, 10);
    EXPECT_EQ(history.IntervalLengthGet(), 2u);
    history.SamplingIntervalDurationSet(owner, 5);
    EXPECT_EQ(sJournal, (std::vector<std::string>{"finalize 20", "finalize 10", "finalize 20", "finalize 10"}));
    EXPECT_EQ(history.RefreshTimestampGet(), 100);
    EXPECT_THROW(history.IntervalLatestGet(), API::PrivateExceptions::OutOfRange);
    EXPECT_EQ(History::SamplingIntervalDurationGet(owner), 42);
    EXPECT_EQ(owner.sent, (std::vector<std::string>{std::string(typeid(SetDuration).name()) + " 1",
                                                    std::string(typeid(SetCount).name()) + " 1",
                                                    std::string(typeid(SetDuration).name()) + " 1",
                                                    std::string(typeid(GetDuration).name()) + " 0"}));
}

// A sample of at most two counters, its time stamp and a value.
using Id = Quorvane::Communication::Port::CounterId;
using Pair = Quorvane::Communication::StaticMap<Id, long long, 2>;

struct Tally {
    explicit Tally(Pair counters) : counters(std::move(counters)) {}
    void Initialize() {}
    void Finalize() { sJournal.push_back("finalize " + std::to_string(counters.at(Id::PacketCount))); }
    long long TimestampGet() const { return API::CounterValues<Pair>::Read(counters, Id::Timestamp); }
    Pair counters;
};

template <API::UntimedSample Rule> struct TallyTraits : Traits {
    static constexpr API::UntimedSample Untimed = Rule;
};
template <API::UntimedSample Rule> using TalliesOf = API::CounterHistory<Tally, TallyTraits<Rule>>;
using Tallies = TalliesOf<API::UntimedSample::RefusedUnlessFirst>;

// The samples of a reply of interval samples, placed by `Rule`; making a sample of value
// `refusedValue` fails.
template <API::UntimedSample Rule> struct TallyTaking {
    using TakingTraits = API::TakingTraits;
    using Reading = Pair;

    std::size_t Count(API::ResultDataType list) const { return list == API::ResultDataType::Interval ? reply.size() : 0; }
    Pair Read(API::ResultDataType, std::size_t index) const { return reply[index]; }
    std::optional<long long> Place(Pair& counters, bool empty) const {
        return API::PlacingTime<Rule>(counters, Id::Timestamp, empty);
    }
    [[noreturn]] void Untimed() const { throw API::PrivateExceptions::CounterUnavailable(Id::Timestamp); }
    Tallies::Handle Make(Pair&& counters, API::ResultDataType) {
        ++made;
        if (counters.at(Id::PacketCount) == refusedValue) throw std::runtime_error("not made");
        return Tallies::Handle(new Tally(std::move(counters)));
    }
    void Update(Tally& held, Pair&& counters) { held.counters = counters; }

    std::vector<Pair> reply;
    long long refusedValue = -1;
    int made = 0;
};

Pair Timed(long long t, long long value) { return Pair{{Id::Timestamp, t}, {Id::PacketCount, value}}; }

template <class H> std::vector<long long> Times(const H& history) {
    std::vector<long long> times;
    for (const Tally* t : history.IntervalGet()) times.push_back(t->TimestampGet());
    return times;
}
Pair Untimed(long long value) { return Pair{{Id::PacketCount, value}}; }

// The rules for a sample without its time stamp: the time stamp by which it is placed into an
// empty list and into one that holds samples, or what refuses it there. A map with room takes
// the time stamp 0; a full one (Pair holds two counters) refuses with its own error.
TEST(UntimedSample, EachRulePlacesOrRefusesASampleWithoutItsTimeStamp) {
    using Rule = API::UntimedSample;
    const std::string unavailable = "CounterUnavailable", outOfRange = "map::at:  key not found",
                      capacity = "StaticVector Capacity exceeded.";
    struct Case {
        Rule rule;
        bool empty;
        Pair counters;
        std::optional<long long> placed;
        std::string refused;
    };
    const Pair full{{Id::PacketCount, 1}, {Id::ByteCount, 2}};
    const std::vector<Case> cases = {
        {Rule::Refused, true, Untimed(1), std::nullopt, unavailable},
        {Rule::ZeroAdded, true, Untimed(1), std::nullopt, ""},
        {Rule::ZeroAdded, false, Untimed(1), 0, ""},
        {Rule::ZeroAdded, false, full, std::nullopt, capacity},
        {Rule::RefusedUnlessFirst, true, full, std::nullopt, ""},
        {Rule::RefusedUnlessFirst, false, Untimed(1), std::nullopt, unavailable},
        {Rule::OutOfRangeUnlessFirst, true, Untimed(1), std::nullopt, ""},
        {Rule::OutOfRangeUnlessFirst, false, Untimed(1), std::nullopt, outOfRange},
        {Rule::Appended, false, full, std::nullopt, ""},
        {Rule::Refused, false, Timed(7, 1), 7, ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Pair counters = c.counters;
        std::string refused;
        std::optional<long long> placed;
        try {
            switch (c.rule) {
                case Rule::Refused: placed = API::PlacingTime<Rule::Refused>(counters, Id::Timestamp, c.empty); break;
                case Rule::ZeroAdded: placed = API::PlacingTime<Rule::ZeroAdded>(counters, Id::Timestamp, c.empty); break;
                case Rule::RefusedUnlessFirst:
                    placed = API::PlacingTime<Rule::RefusedUnlessFirst>(counters, Id::Timestamp, c.empty);
                    break;
                case Rule::OutOfRangeUnlessFirst:
                    placed = API::PlacingTime<Rule::OutOfRangeUnlessFirst>(counters, Id::Timestamp, c.empty);
                    break;
                case Rule::Appended: placed = API::PlacingTime<Rule::Appended>(counters, Id::Timestamp, c.empty); break;
            }
        } catch (const API::PrivateExceptions::CounterUnavailable&) {
            refused = unavailable;
        } catch (const std::exception& e) {
            refused = e.what();
        }
        EXPECT_EQ(refused, c.refused) << i;
        EXPECT_EQ(placed, c.placed) << i;
        // The time stamp 0 goes with the sample; nothing else changes it.
        EXPECT_EQ(counters.contains(Id::Timestamp), c.placed.has_value()) << i;
    }
}

TEST(CounterHistory, ARefusedReplyChangesNothingAndAFailedMakeKeepsWhatWasMergedBefore) {
    Tallies history;
    TallyTaking<API::UntimedSample::RefusedUnlessFirst> first;
    first.reply = {Timed(10, 1)};
    history.Accept(100, first);
    Tally* ten = history.IntervalGetByIndex(0);

    // A sample the rule refuses refuses the whole reply before anything is made: nothing
    // changes; Check raises alike.
    TallyTaking<API::UntimedSample::RefusedUnlessFirst> refused;
    refused.reply = {Timed(10, 2), Timed(20, 3), Untimed(4)};
    EXPECT_THROW(history.Accept(200, refused), API::PrivateExceptions::CounterUnavailable);
    EXPECT_THROW(history.Check(refused), API::PrivateExceptions::CounterUnavailable);
    EXPECT_EQ(refused.made, 0);
    EXPECT_EQ(history.RefreshTimestampGet(), 100);
    EXPECT_EQ(history.IntervalLengthGet(), 1u);
    EXPECT_EQ(ten->counters.at(Id::PacketCount), 1);

    // A sample that cannot be made (its request fails) stops the merge there: the refresh time
    // stamp and the samples merged before it stay; the later ones are not made.
    {
        Tallies partial;
        partial.Accept(100, first);
        Tally* held = partial.IntervalGetByIndex(0);
        TallyTaking<API::UntimedSample::RefusedUnlessFirst> failing;
        failing.reply = {Timed(10, 2), Timed(20, 3), Timed(30, 4), Timed(40, 5)};
        failing.refusedValue = 4;
        EXPECT_THROW(partial.Accept(200, failing), std::runtime_error);
        EXPECT_EQ(failing.made, 2);
        EXPECT_EQ(partial.RefreshTimestampGet(), 200);
        EXPECT_EQ(Times(partial), (std::vector<long long>{10, 20}));
        EXPECT_EQ(partial.IntervalGetByIndex(0), held);
        EXPECT_EQ(held->counters.at(Id::PacketCount), 2);
    }

    // Taken: a held sample updated, a sample updated by a later one of the same reply, an older
    // one dropped with its warning once the reply is taken.
    TreeTest::LogCapture log;
    sJournal.clear();
    TallyTaking<API::UntimedSample::RefusedUnlessFirst> taken;
    taken.reply = {Timed(10, 2), Timed(20, 3), Timed(20, 5), Timed(15, 6)};
    history.Check(taken);
    EXPECT_EQ(taken.made, 0);
    history.Accept(200, taken);
    EXPECT_EQ(taken.made, 1);
    EXPECT_EQ(history.IntervalLengthGet(), 2u);
    EXPECT_EQ(history.IntervalGetByIndex(0), ten);
    EXPECT_EQ(ten->counters.at(Id::PacketCount), 2);
    EXPECT_EQ(history.IntervalGetByIndex(1)->counters.at(Id::PacketCount), 5);
    bool logged = false;
    for (const auto& line : log.lines())
        logged |= line.second.find("Meter History: Cannot insert received snapshot @ 15[ns] before stored "
                                   "snapshot @ 20[ns]") != std::string::npos;
    EXPECT_TRUE(logged);

    // Held samples without a time stamp: one that came into an empty list refuses every later
    // reply; under the rule that appends them, they are passed over.
    Tallies untimed;
    TallyTaking<API::UntimedSample::RefusedUnlessFirst> alone;
    alone.reply = {Untimed(1)};
    untimed.Accept(1, alone);
    alone.reply = {Timed(5, 2)};
    EXPECT_THROW(untimed.Accept(2, alone), API::PrivateExceptions::CounterUnavailable);
    EXPECT_EQ(untimed.IntervalLengthGet(), 1u);
    TalliesOf<API::UntimedSample::Appended> appended;
    TallyTaking<API::UntimedSample::Appended> passing;
    passing.reply = {Timed(5, 1), Untimed(2), Timed(7, 3), Timed(5, 4), Timed(6, 5)};
    appended.Accept(1, passing);
    std::vector<long long> values;
    for (const Tally* t : appended.IntervalGet()) values.push_back(t->counters.at(Id::PacketCount));
    EXPECT_EQ(values, (std::vector<long long>{4, 2, 3}));
}

// A Taking that makes the samples that the rule drops (logging each one it makes) and checks
// the readings that it would make.
struct DropMakingTaking : TallyTaking<API::UntimedSample::RefusedUnlessFirst> {
    struct TakingTraits : API::TakingTraits {
        static constexpr bool ChecksNew = true;
        static constexpr bool MakesDropped = true;
    };
    Tallies::Handle Make(Pair&& counters, API::ResultDataType list) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "made " << counters.at(Id::PacketCount);
        return TallyTaking::Make(std::move(counters), list);
    }
    void CheckNew(const Pair& counters, API::ResultDataType) const {
        if (counters.at(Id::PacketCount) == refusedValue) throw std::runtime_error("refused");
    }
};

TEST(CounterHistory, ATakingThatMakesDroppedSamplesMakesEachBeforeItsWarningAndChecksIt) {
    Tallies history;
    TallyTaking<API::UntimedSample::RefusedUnlessFirst> first;
    first.reply = {Timed(10, 1), Timed(20, 2)};
    history.Accept(100, first);

    TreeTest::LogCapture log;
    sJournal.clear();
    DropMakingTaking taking;
    taking.reply = {Timed(5, 3), Timed(20, 4), Timed(15, 5), Timed(30, 6)};
    history.Accept(200, taking);
    EXPECT_EQ(Times(history), (std::vector<long long>{10, 20, 30}));
    EXPECT_EQ(history.IntervalGetByIndex(1)->counters.at(Id::PacketCount), 4);
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
        if (line.first == Quorvane::Logging::WARNING) lines.push_back(line.second);
    const std::string drop = "Meter History: Cannot insert received snapshot @ ";
    EXPECT_EQ(lines, (std::vector<std::string>{"made 3", drop + "5[ns] before first stored snapshot @ 10[ns]", "made 5",
                                               drop + "15[ns] before stored snapshot @ 20[ns]", "made 6"}));
    EXPECT_EQ(sJournal, (std::vector<std::string>{"finalize 3", "finalize 5"}));

    // A dropped reading that would not be made refuses the reply before anything changes.
    DropMakingTaking refused;
    refused.reply = {Timed(30, 7), Timed(25, 8)};
    refused.refusedValue = 8;
    EXPECT_THROW(history.Accept(300, refused), std::runtime_error);
    EXPECT_EQ(refused.made, 0);
    EXPECT_EQ(history.RefreshTimestampGet(), 200);
    EXPECT_EQ(history.IntervalGetByIndex(2)->counters.at(Id::PacketCount), 6);
}

// A reply of both lists, each reading tagged with its list; placing an untimed one raises an
// error that names its list.
struct ListedTaking {
    using TakingTraits = API::TakingTraits;
    struct Reading {
        Pair counters;
        API::ResultDataType list;
    };
    std::size_t Count(API::ResultDataType list) const { return Of(list).size(); }
    Reading Read(API::ResultDataType list, std::size_t index) const { return {Of(list)[index], list}; }
    std::optional<long long> Place(Reading& reading, bool) const {
        if (const long long* t = reading.counters.find(Id::Timestamp)) return *t;
        throw std::runtime_error(reading.list == API::ResultDataType::Interval ? "interval" : "cumulative");
    }
    [[noreturn]] void Untimed() const { throw std::logic_error("untimed"); }
    Tallies::Handle Make(Reading&& reading, API::ResultDataType list) {
        made.push_back(list);
        return Tallies::Handle(new Tally(std::move(reading.counters)));
    }
    void Update(Tally& held, Reading&& reading) { held.counters = reading.counters; }
    const std::vector<Pair>& Of(API::ResultDataType list) const {
        return list == API::ResultDataType::Interval ? interval : cumulative;
    }
    std::vector<Pair> interval, cumulative;
    std::vector<API::ResultDataType> made;
};

template <API::ResultDataType First> struct ListTraits : Traits {
    static constexpr API::ResultDataType MergedFirst = First;
};

// Each history merges its lists in its own order: a reply wrong in both raises the error of the
// list merged first (and changes nothing); a good reply makes its samples in that order.
template <API::ResultDataType First> void MergesFirst(const std::string& first) {
    API::CounterHistory<Tally, ListTraits<First>> history;
    ListedTaking wrong;
    wrong.interval = {Untimed(1)};
    wrong.cumulative = {Untimed(2)};
    for (const bool check : {true, false}) {
        try {
            if (check)
                history.Check(wrong);
            else
                history.Accept(5, wrong);
            ADD_FAILURE() << "a reply wrong in both lists was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), first);
        }
    }
    EXPECT_EQ(history.RefreshTimestampGet(), 0);
    ListedTaking good;
    good.interval = {Timed(1, 1)};
    good.cumulative = {Timed(1, 2)};
    history.Accept(5, good);
    ASSERT_EQ(good.made.size(), 2u);
    EXPECT_EQ(good.made[0], First);
}

TEST(CounterHistory, AReplyWrongInBothListsRaisesTheErrorOfTheListMergedFirst) {
    MergesFirst<API::ResultDataType::Cumulative>("cumulative");
    MergesFirst<API::ResultDataType::Interval>("interval");
    // Unless its traits say otherwise, a history merges the cumulative samples first.
    static_assert(API::HistoryTraits::MergedFirst == API::ResultDataType::Cumulative);
}

TEST(CounterValues, AnAbsentCounterIsNamedAndOnlyAFixedMapRunsOutOfRoom) {
    using Id = Quorvane::Communication::Port::CounterId;
    using Fixed = API::CounterValues<Quorvane::Communication::Port::Counters>;
    using Growable = API::CounterValues<Quorvane::Communication::FastMap<Id, long long>>;
    const Fixed fixed(Quorvane::Communication::Port::Counters{{Id::PacketCount, 7}});
    EXPECT_EQ(fixed.At(Id::PacketCount), 7);
    EXPECT_FALSE(fixed.Has(Id::ByteCount));
    try {
        fixed.At(Id::ByteCount);
        ADD_FAILURE() << "an absent counter was read";
    } catch (const API::PrivateExceptions::CounterUnavailable& e) {
        EXPECT_NE(std::string(e.what()).find("The counter ByteCount is unavailable"), std::string::npos) << e.what();
    }
    const std::size_t capacity = Quorvane::Communication::Port::Counters::capacity();
    EXPECT_TRUE(Fixed::HasRoom(capacity - 1));
    EXPECT_FALSE(Fixed::HasRoom(capacity));
    EXPECT_TRUE(Growable::HasRoom(capacity * 1000));
}

// The three rules for a counter that a reading lacks, on the wire maps and on a standard map; a
// present counter reads the same under each, and `Or` gives the caller's fallback under each.
TEST(CounterValues, EachAreaRuleForAMissingCounter) {
    using Id = Quorvane::Communication::Port::CounterId;
    using Rule = API::MissingCounter;
    using Wire = Quorvane::Communication::Port::Counters;
    using Standard = std::map<Id, long long>;
    const Wire wire{{Id::PacketCount, 7}};
    const Standard standard{{Id::PacketCount, 7}};
    const long long missing = static_cast<long long>(Id::ByteCount);

    const API::CounterValues<Wire, Rule::Unavailable> unavailable(wire);
    const API::CounterValues<Standard, Rule::KeyNotFound> keyNotFound(standard);
    const API::CounterValues<Wire, Rule::Zero> zero(wire);
    const API::CounterValues<Standard, Rule::Zero> standardZero(standard);
    EXPECT_EQ(unavailable.At(Id::PacketCount), 7);
    EXPECT_EQ(keyNotFound.At(Id::PacketCount), 7);
    EXPECT_EQ(zero.At(Id::PacketCount), 7);
    EXPECT_EQ(standardZero.At(Id::PacketCount), 7);
    EXPECT_TRUE(keyNotFound.Has(Id::PacketCount));
    EXPECT_FALSE(keyNotFound.Has(Id::ByteCount));

    EXPECT_THROW(unavailable.At(Id::ByteCount), API::PrivateExceptions::CounterUnavailable);
    try {
        keyNotFound.At(Id::ByteCount);
        ADD_FAILURE() << "an absent counter was read";
    } catch (const API::PrivateExceptions::CounterUnavailable&) {
        ADD_FAILURE() << "the multicast rule raised the general one";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Key not found in stats: " + std::to_string(missing));
    }
    EXPECT_EQ(zero.At(Id::ByteCount), 0);
    EXPECT_EQ(standardZero.At(Id::ByteCount), 0);

    EXPECT_EQ(unavailable.Or(Id::ByteCount, -1), -1);
    EXPECT_EQ(keyNotFound.Or(Id::ByteCount, -2), -2);
    EXPECT_EQ(zero.Or(Id::ByteCount, -3), -3);
    EXPECT_EQ(unavailable.Or(Id::PacketCount, -1), 7);
}


// A meter with two views, "in" and "out", of at most two counters each.
using MeterId = Quorvane::Communication::Port::CounterId;
using MeterCounters = Quorvane::Communication::StaticMap<MeterId, long long, 2>;
enum class Side { In, Out };

struct MeterSample {
    MeterCounters in;
    MeterCounters out;
};

struct Meter {};

struct Gauge {
    Gauge(Meter&, Side side, MeterCounters counters) : side(side), counters(std::move(counters)) {}
    void Initialize() {}
    void Finalize() { sJournal.push_back(side == Side::In ? "finalize in" : "finalize out"); }
    void SetResults(const MeterCounters& c) { counters = c; }
    const MeterCounters& CountersGet() const { return counters; }
    Side side;
    MeterCounters counters;
};

struct MeterTraits : API::SnapshotTraits {
    using Counters = MeterCounters;
    using Sample = MeterSample;
    using View = Gauge;
    using Kind = Side;
    static constexpr std::array<Side, 2> Views{Side::In, Side::Out};
    static constexpr std::array<Side, 2> ReleaseOrder{Side::Out, Side::In};
    static constexpr MeterId TimestampId = MeterId::Timestamp;
    static constexpr MeterId IntervalDurationId = MeterId::IntervalDuration;

    // Each view lacking an interval duration gets the fill.
    static std::array<MeterCounters, 2> Split(const MeterSample& sample,
                                              const API::SamplingInterval& samplingInterval) {
        std::array<MeterCounters, 2> views;
        std::size_t i = 0;
        for (const MeterCounters* side : {&sample.in, &sample.out}) {
            std::map<MeterId, long long> building;
            for (const MeterId id : {MeterId::Timestamp, MeterId::PacketCount, MeterId::IntervalDuration})
                if (const long long* value = side->find(id)) building[id] = *value;
            if (!side->contains(MeterId::IntervalDuration))
                API::FillIntervalDuration<MeterCounters>(building, MeterId::IntervalDuration, samplingInterval);
            views[i++] = MeterCounters(std::move(building));
        }
        return views;
    }
};

using MeterReading = Quorvane::Communication::Reading<MeterSample>;

TEST(CounterSnapshot, KeepsItsViewsAsksOnceAndKeepsTheReadingWhenTheFillFails) {
    Meter meter;
    int asked = 0;
    bool refuse = false;
    const API::SamplingInterval sampling = [&] {
        ++asked;
        if (refuse) throw std::runtime_error("refused");
        return 50LL;
    };
    auto snapshot = std::make_unique<API::CounterSnapshot<MeterTraits>>();

    // Both views lack the interval duration: one question for the two fills.
    snapshot->Accept(meter, MeterReading(100, {{{MeterId::Timestamp, 7}}, {{MeterId::Timestamp, 7}}}), sampling);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 100);
    EXPECT_EQ(snapshot->TimestampGet(), 7);
    EXPECT_EQ(snapshot->IntervalDurationGet(), 50);
    Gauge* in = snapshot->Get(Side::In);
    Gauge* out = snapshot->Get(Side::Out);
    EXPECT_EQ(out->side, Side::Out);
    EXPECT_EQ(out->CountersGet().size(), 2u);

    // A full map without the interval duration: the interval is asked, then the map's error
    // leaves, with the reading taken as it came, or with the counters of before.
    const MeterReading full(200, {{{MeterId::Timestamp, 8}, {MeterId::PacketCount, 3}},
                                  {{MeterId::Timestamp, 8}, {MeterId::IntervalDuration, 9}}});
    try {
        snapshot->Accept(meter, MeterReading(150, full.counters), sampling, API::FillFailure::KeepsCounters);
        ADD_FAILURE() << "a full map took the interval duration";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "StaticVector Capacity exceeded.");
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 150);
    EXPECT_EQ(snapshot->TimestampGet(), 7);
    EXPECT_THROW(snapshot->Accept(meter, full, sampling), std::runtime_error);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(snapshot->Get(Side::In), in);
    EXPECT_EQ(snapshot->Get(Side::Out), out);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 200);
    EXPECT_EQ(snapshot->TimestampGet(), 8);
    EXPECT_THROW(snapshot->IntervalDurationGet(), API::PrivateExceptions::CounterUnavailable);
    EXPECT_EQ(*out->CountersGet().find(MeterId::IntervalDuration), 9);

    // The interval is asked once the reading is stored: a failed request leaves the time stamp
    // and the reading without the interval duration, or the counters of before.
    refuse = true;
    EXPECT_THROW(snapshot->Accept(meter, MeterReading(250, {{{MeterId::Timestamp, 9}}, {}}), sampling,
                                  API::FillFailure::KeepsCounters),
                 std::runtime_error);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 250);
    EXPECT_EQ(snapshot->TimestampGet(), 8);
    EXPECT_THROW(snapshot->Accept(meter, MeterReading(300, {{{MeterId::Timestamp, 9}}, {}}), sampling),
                 std::runtime_error);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 300);
    EXPECT_EQ(snapshot->TimestampGet(), 9);
    EXPECT_THROW(snapshot->IntervalDurationGet(), API::PrivateExceptions::CounterUnavailable);
    EXPECT_EQ(snapshot->Get(Side::In), in);

    sJournal.clear();
    snapshot->Clear(meter);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 0);
    EXPECT_TRUE(snapshot->Get(Side::Out)->CountersGet().empty());
    EXPECT_THROW(snapshot->TimestampGet(), API::PrivateExceptions::CounterUnavailable);
    // Clear replaces the views in view order; the snapshot's end releases them in release order.
    snapshot.reset();
    EXPECT_EQ(sJournal, (std::vector<std::string>{"finalize in", "finalize out", "finalize out", "finalize in"}));
}

}  // namespace
