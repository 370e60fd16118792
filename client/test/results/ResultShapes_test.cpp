// The shapes that every result class is built on, with samples, owners and maps of their own:
// the sample lists of a history, the views of a snapshot and the counters of a view.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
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

struct Traits {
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

struct MeterTraits {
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

TEST(CounterSnapshot, KeepsItsViewsFillsOnlyWithRoomAsksOnceAndTakesAReadingWholeOrNotAtAll) {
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

    // A full map is not filled and nothing is asked; the views stay the same objects.
    snapshot->Accept(meter,
                     MeterReading(200, {{{MeterId::Timestamp, 8}, {MeterId::PacketCount, 3}},
                                        {{MeterId::Timestamp, 8}, {MeterId::IntervalDuration, 9}}}),
                     sampling);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(snapshot->Get(Side::In), in);
    EXPECT_EQ(snapshot->Get(Side::Out), out);
    EXPECT_EQ(snapshot->TimestampGet(), 8);
    EXPECT_THROW(snapshot->IntervalDurationGet(), API::PrivateExceptions::CounterUnavailable);
    EXPECT_EQ(*out->CountersGet().find(MeterId::IntervalDuration), 9);

    // A failed fill changes nothing.
    refuse = true;
    EXPECT_THROW(snapshot->Accept(meter, MeterReading(300, {{{MeterId::Timestamp, 9}}, {}}), sampling),
                 std::runtime_error);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 200);
    EXPECT_EQ(snapshot->TimestampGet(), 8);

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
