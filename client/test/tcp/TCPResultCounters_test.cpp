// The counters of a TCP reading as a sample and a snapshot read them: the getter of each counter,
// the sums with their first absent term, the connection state, and the description attributes.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/Communication/TCP.h"
#include "tcp/TCPResultCounters.h"

namespace {

using Id = API::TCPResultCounters::CounterId;
using Counters = API::TCPResultCounters::Counters;

// A reading outside any history, with the attributes of a sample or of a snapshot.
class Reading : public API::AbstractObject, public API::TCPResultCounters {
public:
    using TCPResultCounters::Attributes;
    // The AbstractObject base is built before the attributes are registered on it, and the
    // counters are already in place by then. `which` decides how many attributes there are: 38 for
    // a sample, 40 for a snapshot.
    Reading(Counters counters, Attributes which) : AbstractObject(nullptr, "Reading"), TCPResultCounters(std::move(counters)) {
        RegisterCounterAttributes(*this, which);
    }
    void Initialize() override { AbstractObject::Initialize(); }
    void Finalize() override { AbstractObject::Finalize(); }

    std::string Attribute(const std::string& name) const {
        const auto& getters = GetAttributeGetters();
        const auto it = getters.find(name);
        if (it == getters.end()) return "<none>";
        try {
            return it->second();
        } catch (const API::PrivateExceptions::CounterUnavailable& e) {
            return "(unavailable)";
        }
    }
};

// The absent counter that `read` names, or "" when it reads.
template <class Read> std::string Missing(Read read) {
    try {
        read();
        return "";
    } catch (const API::PrivateExceptions::CounterUnavailable& e) {
        // Only CounterUnavailable is turned into a name; another exception leaves the helper and
        // fails the test.
        return e.getInfo();
    }
}

// Fills each number from 100 to 440, whether or not an enumerator has it, so no counter in that
// range is absent. The state is set afterwards, overwriting the common value: 5 is a number in the
// state table, while the 0 that the callers pass is not.
Counters Every(long long value) {
    std::map<Id, long long> all;
    for (int id = 100; id <= 440; ++id) all[Id(id)] = value;
    all[Id::ConnectionState] = 5;
    return Counters(std::move(all));
}

// Each row pairs a getter with the one counter it may depend on. A getter added to the class needs
// a row of its own here, as nothing else notices that it is missing.
TEST(TCPResultCountersTest, EachGetterReadsItsCounter) {
    using R = API::TCPResultCounters;
    const struct {
        long long (R::*get)() const;
        Id id;
    } getters[] = {
        {&R::TimestampGet, Id::TimeSnapshotCreated}, {&R::TimeFirstSnapshotCreated, Id::TimeFirstSnapshotCreated},
        {&R::TimeSnapshotRequested, Id::TimeSnapshotRequested}, {&R::RxSegmentCountTotalGet, Id::RxSegments},
        {&R::RxSegmentCountOutOfOrderGet, Id::RxOutOfOrder}, {&R::TxSegmentCountTotalGet, Id::TxSegments},
        {&R::RxByteCountHeaderGet, Id::RxHeaderBytes}, {&R::RxByteCountPayloadGet, Id::RxPayloadBytes},
        {&R::TxByteCountHeaderGet, Id::TxHeaderBytes}, {&R::TxByteCountPayloadGet, Id::TxPayloadBytes},
        {&R::ReceiverWindowCurrentGet, Id::CurrentReceiverWindow}, {&R::ReceiverWindowMinimumGet, Id::MinimumReceiverWindow},
        {&R::ReceiverWindowMaximumGet, Id::MaximumReceiverWindow},
        {&R::CongestionWindowCurrentGet, Id::CurrentCongestionWindow},
        {&R::CongestionWindowMinimumGet, Id::MinimumCongestionWindow},
        {&R::CongestionWindowMaximumGet, Id::MaximumCongestionWindow}, {&R::FlightSizeCurrentGet, Id::CurrentFlightSize},
        {&R::FlightSizeMinimumGet, Id::MinimumFlightSize}, {&R::FlightSizeMaximumGet, Id::MaximumFlightSize},
        {&R::SlowStartThresholdCurrentGet, Id::CurrentSlowStartThreshold},
        {&R::SlowStartThresholdMinimumGet, Id::MinimumSlowStartThreshold},
        {&R::SlowStartThresholdMaximumGet, Id::MaximumSlowStartThreshold}, {&R::RetransmissionCountFastGet, Id::RxtFast},
        {&R::RetransmissionCountSlowGet, Id::RxtExpired}, {&R::RoundTripTimeCurrentGet, Id::CurrentRoundTripTime},
        {&R::RoundTripTimeAverageGet, Id::AverageRoundTripTime}, {&R::RoundTripTimeMinimumGet, Id::MinimumRoundTripTime},
        {&R::RoundTripTimeMaximumGet, Id::MaximumRoundTripTime}, {&R::RxTimestampLastGet, Id::TimeLastReceived},
        {&R::TxTimestampLastGet, Id::TimeLastSent}, {&R::TimestampSynReceivedGet, Id::TimeSynReceived},
        {&R::NumberOfSynReceivedGet, Id::NumSynReceived}, {&R::TimestampSynSentGet, Id::TimeSynSent},
        {&R::NumberOfSynSentGet, Id::NumSynSent}, {&R::TimestampEstablishedGet, Id::TimeEstablished},
        {&R::TimestampFinReceivedGet, Id::TimeFinReceived}, {&R::NumberOfFinReceivedGet, Id::NumFinReceived},
        {&R::TimestampFinSentGet, Id::TimeFinSent}, {&R::NumberOfFinSentGet, Id::NumFinSent},
        {&R::IntervalDurationGet, Id::IntervalDuration},
        {&R::RxLocalCongestionNotificationCountGet, Id::LocalCongestionNotifications},
        {&R::RxRemoteCongestionNotificationCountGet, Id::RemoteCongestionNotifications},
    };
    for (const auto& g : getters) {
        // The reading holds this counter alone, so a getter that looks up another id throws
        // instead of returning a plausible number. The value is also derived from the id: counter
        // 110 holds 1110.
        std::map<Id, long long> one{{g.id, 1000 + static_cast<int>(g.id)}};
        const Reading reading(Counters(std::move(one)), Reading::Attributes::Sample);
        EXPECT_EQ((reading.*g.get)(), 1000 + static_cast<int>(g.id)) << static_cast<int>(g.id);
        const Reading empty(Counters(), Reading::Attributes::Sample);
        std::ostringstream name;
        name << g.id;
        // The exception must carry the same text that `<<` prints for the id, so the expected name
        // is taken from the stream and not written out per row.
        EXPECT_EQ(Missing([&] { (empty.*g.get)(); }), name.str());
    }
}

// Sums are 64-bit and wrap in two's complement instead of raising. In the second case max + 1
// gives -max - 1, the lowest value plus -1 gives max, and max + max gives -2.
TEST(TCPResultCountersTest, SumsNameTheirFirstAbsentTermAndWrap) {
    constexpr long long max = std::numeric_limits<long long>::max();
    const struct {
        std::map<Id, long long> counters;
        long long rx, tx, retransmissions;
        const char* missing;
    } cases[] = {
        {{{Id::RxHeaderBytes, 100}, {Id::RxPayloadBytes, 400}, {Id::TxHeaderBytes, 1}, {Id::TxPayloadBytes, 2},
          {Id::RxtFast, 3}, {Id::RxtExpired, 4}},
         500, 3, 7, ""},
        {{{Id::RxHeaderBytes, max}, {Id::RxPayloadBytes, 1}, {Id::TxHeaderBytes, -max - 1}, {Id::TxPayloadBytes, -1},
          {Id::RxtFast, max}, {Id::RxtExpired, max}},
         -max - 1, max, -2, ""},
    };
    for (const auto& c : cases) {
        // The case is const, so a copy of its map is made for the reading to take over.
        const Reading r(Counters(std::map<Id, long long>(c.counters)), Reading::Attributes::Sample);
        EXPECT_EQ(r.RxByteCountTotalGet(), c.rx);
        EXPECT_EQ(r.TxByteCountTotalGet(), c.tx);
        EXPECT_EQ(r.RetransmissionCountTotalGet(), c.retransmissions);
    }
    // Each sum here has one term present and one absent, and the error must name the absent one.
    // Together with the reading below, which has the header but no payload, this covers both
    // positions in the received byte sum.
    const Reading payloadOnly(Counters({{Id::RxPayloadBytes, 4}, {Id::RxtExpired, 1}}), Reading::Attributes::Sample);
    EXPECT_EQ(Missing([&] { payloadOnly.RxByteCountTotalGet(); }), "RxHeaderBytes");
    EXPECT_EQ(Missing([&] { payloadOnly.RetransmissionCountTotalGet(); }), "RxtFast");
    const Reading headerOnly(Counters({{Id::RxHeaderBytes, 4}}), Reading::Attributes::Sample);
    EXPECT_EQ(Missing([&] { headerOnly.RxByteCountTotalGet(); }), "RxPayloadBytes");
    // An absent payload spoils the total only; the header's own getter still reads.
    EXPECT_EQ(headerOnly.RxByteCountHeaderGet(), 4);
}

// The counter is cut to its low 32 bits and cast without a look at the state table: 2^32 + 5 reads
// as 5, 2^31 as the lowest int, and 12 comes back although converting it to text would raise. A
// caller that prints the state has to expect that.
TEST(TCPResultCountersTest, ConnectionStateIsTheCountersLow32BitsUnchecked) {
    const struct {
        long long counter;
        int state;
    } cases[] = {{5, 5}, {0, 0}, {12, 12}, {-1, -1}, {(1LL << 32) + 5, 5}, {1LL << 31, -2147483647 - 1}};
    for (const auto& c : cases) {
        const Reading r(Counters({{Id::ConnectionState, c.counter}}), Reading::Attributes::Sample);
        EXPECT_EQ(static_cast<int>(r.ConnectionStateGet()), c.state) << c.counter;
    }
    EXPECT_EQ(Missing([] { Reading(Counters(), Reading::Attributes::Sample).ConnectionStateGet(); }), "ConnectionState");
}

TEST(TCPResultCountersTest, AttributesShowSizesDurationsAndTimesSinceTheFirstSample) {
    const Reading sample(Every(0), Reading::Attributes::Sample);
    EXPECT_EQ(sample.GetAttributeGetters().size(), 38u);
    // A snapshot has two attributes more than a sample, so one added to both kinds changes both
    // numbers.
    EXPECT_EQ(Reading(Every(0), Reading::Attributes::Snapshot).GetAttributeGetters().size(), 40u);

    // For Time.FinSent the count is looked at first. A count of 0 gives "(not available)" without
    // reading any time, whereas an absent count throws and shows as "(unavailable)".
    const struct {
        std::map<Id, long long> counters;
        const char* attribute;
        const char* text;
    } cases[] = {
        {{{Id::TxSegments, 12}}, "Tx.SegmentCount", "12"},
        {{{Id::TimeSnapshotCreated, 77}}, "Timestamp", "77"},
        {{{Id::RxtFast, 3}, {Id::RxtExpired, 4}}, "RetransmissionCount.Total", "7"},
        {{{Id::RxHeaderBytes, 160}}, "Rx.ByteCount.Total", "(unavailable)"},
        {{{Id::NumFinSent, 0}}, "Time.FinSent", "(not available)"},  // 400 and 110 need not be there
        {{}, "Time.FinSent", "(unavailable)"},
        {{{Id::TimeSynSent, 370}}, "Time.SynSent", "(unavailable)"},  // 110 is needed
    };
    for (const auto& c : cases) {
        const Reading r(Counters(std::map<Id, long long>(c.counters)), Reading::Attributes::Sample);
        EXPECT_EQ(r.Attribute(c.attribute), c.text) << c.attribute;
    }
    // Relative times are the counter minus counter 110, in the duration text.
    const Reading fin(Counters({{Id::NumFinSent, 1}, {Id::TimeFinSent, 900}, {Id::TimeFirstSnapshotCreated, 300}}),
                      Reading::Attributes::Sample);
    // Both readings come to 600, as 900 - 300 and as 600 - 0, so their texts must match without
    // the test fixing the format of a duration.
    const Reading six(Counters({{Id::TimeLastReceived, 600}, {Id::TimeFirstSnapshotCreated, 0}}),
                      Reading::Attributes::Sample);
    EXPECT_EQ(fin.Attribute("Time.FinSent"), six.Attribute("Rx.Time.Last"));
    // Without this check the comparison above would also hold if both attributes were unavailable.
    EXPECT_NE(fin.Attribute("Time.FinSent"), "(unavailable)");

    // The snapshot's rates: the byte total over the time from the first sample to the last segment.
    const Reading rate(Counters({{Id::RxHeaderBytes, 100}, {Id::RxPayloadBytes, 400},
                                 {Id::TimeFirstSnapshotCreated, 1000000000}, {Id::TimeLastReceived, 3000000000}}),
                       Reading::Attributes::Snapshot);
    // 100 + 400 bytes over 3000000000 - 1000000000 nanoseconds, which is 2 seconds, gives 250.
    EXPECT_EQ(rate.Attribute("Rx.ByteCount.Rate"), "250.00 B/s");
    // This reading has no transmit counters at all, so the transmit rate has nothing to work from.
    EXPECT_EQ(rate.Attribute("Tx.ByteCount.Rate"), "(unavailable)");
    const Reading still(Counters({{Id::RxHeaderBytes, 100}, {Id::RxPayloadBytes, 400},
                                  {Id::TimeFirstSnapshotCreated, 5}, {Id::TimeLastReceived, 5}}),
                        Reading::Attributes::Snapshot);
    // All counters needed are present but the time between them is 5 - 5 = 0, so the rate is
    // reported as unknown instead of being divided out.
    EXPECT_EQ(still.Attribute("Rx.ByteCount.Rate"), "(unknown)");
}

}  // namespace
