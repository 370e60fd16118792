// The shapes that every result class is built on, with samples, owners and maps of their own:
// the sample lists of a history and the counters of a view.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CounterHistory.h"
#include "CounterValues.h"
#include "Quorvane/Communication/FastMap.h"
#include "Quorvane/Communication/Port.h"
#include "ObjectTestSupport.h"

namespace {

// The Finalize calls of all readings, in order. The tests share it, so each clears it just before
// the step whose releases it checks.
std::vector<std::string> sJournal;

// A sample cut down to a timestamp and a value. Finalize writes the timestamp to the journal,
// which makes releases and their order visible; UpdateCounters takes over the value and leaves the
// timestamp alone.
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

// LogName is the prefix expected in the log line below. The aliases pick the type passed to
// Owner::send, whose typeid then shows which command went out.
struct Traits {
    static constexpr const char* LogName = "Meter History";
    using GetIntervalDuration = GetDuration;
    using SetIntervalDuration = SetDuration;
    using GetIntervalCount = GetCount;
    using SetIntervalCount = SetCount;
};

struct Owner {
    template <class Cmd, class... Args> long long send(Args... args) {
        // Recorded before the refusal, so a refused command is in the list as well. An entry is
        // the type's name and the number of arguments, such as "1" for a setter's single value.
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
    // The latest interval is the sample at 20 although one at 30 is held too; the cumulative list
    // gives its only sample, at 30.
    EXPECT_EQ(history.IntervalLatestGet(), twenty);
    EXPECT_EQ(history.CumulativeLatestGet()->value, 6);

    // Capturing and clearing start after the first Accept, so only what the second one logs and
    // releases is checked.
    TreeTest::LogCapture log;
    sJournal.clear();
    // Against the held 10, 20 and 30, the sample at 5 comes too early and is dropped, 20 updates
    // the held sample and 40 is appended.
    history.Accept(200, Make({{5, 0}, {20, 12}, {40, 4}}), {});
    EXPECT_EQ(Times(history.IntervalGet()), (std::vector<long long>{10, 20, 30, 40}));
    // The pointer taken before the merge must still be the held sample, now with the value 12: an
    // update writes into the object and does not replace it.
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
    // The empty second list left the cumulative samples as they were, one in all, so index 1 is
    // already out of range.
    EXPECT_THROW(history.CumulativeGetByIndex(1), API::PrivateExceptions::OutOfRange);
}

TEST(CounterHistory, ClearReleasesIntervalThenCumulativeNewestFirstOnlyAfterTheServerTookANewInterval) {
    History history;
    history.Accept(100, Make({{10, 1}, {20, 2}}), Make({{10, 1}, {20, 3}}));
    Owner owner;
    owner.refuse = true;
    sJournal.clear();
    // The refusal must come through before anything is cleared: all 2 + 2 samples stay and the
    // journal stays empty.
    EXPECT_THROW(history.SamplingIntervalDurationSet(owner, 5), std::runtime_error);
    EXPECT_EQ(history.IntervalLengthGet() + history.CumulativeLengthGet(), 4u);
    EXPECT_TRUE(sJournal.empty());

    owner.refuse = false;
    // Setting the buffer length, unlike setting the interval, keeps the samples.
    History::SamplingBufferLengthSet(owner, 10);
    EXPECT_EQ(history.IntervalLengthGet(), 2u);
    history.SamplingIntervalDurationSet(owner, 5);
    // Both lists held 10 and 20, so each gives 20 and then 10.
    EXPECT_EQ(sJournal, (std::vector<std::string>{"finalize 20", "finalize 10", "finalize 20", "finalize 10"}));
    // Clearing drops the samples but keeps the time of the last refresh.
    EXPECT_EQ(history.RefreshTimestampGet(), 100);
    EXPECT_THROW(history.IntervalLatestGet(), API::PrivateExceptions::OutOfRange);
    EXPECT_EQ(History::SamplingIntervalDurationGet(owner), 42);
    // Four sends: the refused interval, the buffer length, the accepted interval and the query,
    // which carries no argument.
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
    // Caught by hand because the message is checked too: it must name the missing counter.
    try {
        fixed.At(Id::ByteCount);
        ADD_FAILURE() << "an absent counter was read";
    } catch (const API::PrivateExceptions::CounterUnavailable& e) {
        EXPECT_NE(std::string(e.what()).find("The counter ByteCount is unavailable"), std::string::npos) << e.what();
    }
    const std::size_t capacity = Quorvane::Communication::Port::Counters::capacity();
    // HasRoom is asked with a count of entries: one below the fixed map's capacity still fits
    // another, a full one does not, while the growable map accepts even a thousand times as many.
    EXPECT_TRUE(Fixed::HasRoom(capacity - 1));
    EXPECT_FALSE(Fixed::HasRoom(capacity));
    EXPECT_TRUE(Growable::HasRoom(capacity * 1000));
}

}  // namespace
