// The aggregate counters of an HTTP multi-client or multi-server reading, as the snapshot and a
// history sample both read them: each getter's counters, gate and default, the first absent
// counter named, the by-name view and the description attributes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateExceptions.h"
#include "httpmulti/HTTPMultiEnums.h"
#include "httpmulti/HTTPMultiResultCounters.h"
#include "core/InvalidEnumException.h"

namespace {

using Id = API::HTTPMultiResultCounters::CounterId;
using Counters = API::HTTPMultiResultCounters::Counters;

// Joins the object base and the counters base in one concrete class, so a test can build a reading
// from a counter map, swap that map through the republished SetCounters and evaluate the
// registered attributes by name.
class Reading : public API::AbstractObject, public API::HTTPMultiResultCounters {
public:
    // The counters base is filled in the initializer list, so it already holds its map when the
    // body registers the attribute getters on this same object.
    explicit Reading(const Counters& counters) : AbstractObject(nullptr, "Reading"), HTTPMultiResultCounters(counters) {
        RegisterCounterAttributes(*this);
    }
    void Initialize() override { AbstractObject::Initialize(); }
    void Finalize() override { AbstractObject::Finalize(); }
    using HTTPMultiResultCounters::SetCounters;

    std::string Attribute(const std::string& name) const {
        const auto& getters = GetAttributeGetters();
        const auto it = getters.find(name);
        if (it == getters.end()) return "<none>";
        try {
            return it->second();
        } catch (const API::PrivateExceptions::CounterUnavailable&) {
            return "(unavailable)";
        }
    }
};

// The absent counter that `read` names, or "" when it reads.
std::string Missing(const std::function<void()>& read) {
    // Only CounterUnavailable is turned into a name. The empty string for a successful read equals
    // no counter name, so a getter that wrongly succeeds fails the comparison in the calling test.
    try {
        read();
        return "";
    } catch (const API::PrivateExceptions::CounterUnavailable& e) {
        return e.getInfo();
    }
}

// Splits the pairs into two parallel vectors, where position i of one belongs to position i of the
// other. Order and duplicates are kept, because several tests depend on which occurrence of an id
// comes first.
Counters Map(std::vector<std::pair<Id, long long>> entries) {
    std::vector<Id> ids;
    std::vector<long long> values;
    for (const auto& [id, value] : entries) {
        ids.push_back(id);
        values.push_back(value);
    }
    return Counters(ids, values);
}

using R = API::HTTPMultiResultCounters;

// Every plain getter: the counter it reads.
TEST(HTTPMultiResultCountersTest, EachPlainGetterReadsItsCounterAndNamesItWhenAbsent) {
    // Each row pairs a member function pointer with the id it must read and the name it must
    // report. The same table also supplies the surrounding counters for each reading built below.
    const struct {
        long long (R::*get)() const;
        Id id;
        const char* name;
    } rows[] = {
        {&R::TimestampGet, Id::Timestamp, "Timestamp"},
        {&R::IntervalDurationGet, Id::SnapshotInterval, "SnapshotInterval"},
        {&R::RxByteCountGet, Id::RxBytes, "RxBytes"},
        {&R::TxByteCountGet, Id::TxBytes, "TxBytes"},
        {&R::TcpRxByteCountGet, Id::RxBytesTCP, "RxBytesTCP"},
        {&R::TcpTxByteCountGet, Id::TxBytesTCP, "TxBytesTCP"},
        {&R::TcpRxSegmentCountGet, Id::RxSegmentsTCP, "RxSegmentsTCP"},
        {&R::TcpTxSegmentCountGet, Id::TxSegmentsTCP, "TxSegmentsTCP"},
        {&R::RetransmissionsGet, Id::Retransmissions, "Retransmissions"},
        {&R::ConnectionsAttemptedGet, Id::ConnectionAttemptsStarted, "ConnectionAttemptsStarted"},
        {&R::ConnectionsEstablishedGet, Id::ConnectionAttemptsSucceeded, "ConnectionAttemptsSucceeded"},
        {&R::ConnectionsAbortedGet, Id::ConnectionAttemptsAborted, "ConnectionAttemptsAborted"},
        {&R::ConnectionsRefusedGet, Id::ConnectionAttemptsRefused, "ConnectionAttemptsRefused"},
        {&R::SessionsFinishedGet, Id::SessionsFinished, "SessionsFinished"},
        {&R::SessionsAbortedGet, Id::SessionsAborted, "SessionsAborted"},
        {&R::SessionsResetByPeerGet, Id::SessionsResetByPeer, "SessionsResetByPeer"},
    };
    for (const auto& row : rows) {
        // Each counter its own value, with a duplicate of the same id behind it: the first counts.
        std::vector<std::pair<Id, long long>> entries;
        // The value is derived from the id, so a getter that reads another row's counter returns a
        // different number and is caught.
        for (const auto& other : rows) entries.emplace_back(other.id, 1000 + static_cast<int>(other.id));
        // The duplicate goes in last with -1, so a getter that took the last occurrence would
        // return -1 instead of 1000 plus the id.
        entries.emplace_back(row.id, -1);
        const Reading reading(Map(entries));
        EXPECT_EQ((reading.*row.get)(), 1000 + static_cast<int>(row.id)) << row.name;

        // The other rows' counters stay present and only this row's is left out, so a getter that
        // silently fell back to a neighbouring counter would read 1 and yield "" instead of the
        // name.
        std::vector<std::pair<Id, long long>> without;
        for (const auto& other : rows)
            if (other.id != row.id) without.emplace_back(other.id, 1);
        const Reading lacking(Map(without));
        EXPECT_EQ(Missing([&] { (lacking.*row.get)(); }), row.name);
    }
}

// The test is "not zero" rather than "greater than zero" or "equal to one": 2 and -1 both read as
// true. An absent counter is reported by name and is not taken as false.
TEST(HTTPMultiResultCountersTest, FinishedIsAnyNonZeroValue) {
    EXPECT_FALSE(Reading(Map({{Id::Finished, 0}})).FinishedGet());
    EXPECT_TRUE(Reading(Map({{Id::Finished, 2}})).FinishedGet());
    EXPECT_TRUE(Reading(Map({{Id::Finished, -1}})).FinishedGet());
    EXPECT_EQ(Missing([] { Reading(Map({})).FinishedGet(); }), "Finished");
}

// Speeds: the pair of counters, the first absent one named. The TCP speeds take the HTTP bytes.
TEST(HTTPMultiResultCountersTest, SpeedsDivideTheirPairAndNameTheFirstAbsentCounter) {
    // The two name columns are separate because the two absence checks below expect different
    // counters to be named.
    const struct {
        API::DataRate (R::*get)() const;
        Id bytes;
        Id duration;
        const char* bytesName;
        const char* durationName;
    } rows[] = {
        {&R::RxSpeedGet, Id::RxBytes, Id::RxDuration, "RxBytes", "RxDuration"},
        {&R::TxSpeedGet, Id::TxBytes, Id::TxDuration, "TxBytes", "TxDuration"},
        {&R::TcpRxSpeedGet, Id::RxBytes, Id::RxDurationTCP, "RxBytes", "RxDurationTCP"},
        {&R::TcpTxSpeedGet, Id::TxBytes, Id::TxDurationTCP, "TxBytes", "TxDurationTCP"},
    };
    for (const auto& row : rows) {
        // The TCP byte counters are present and larger: they must not be read.
        const Reading reading(Map({{Id::RxBytesTCP, 9000}, {Id::TxBytesTCP, 9000}, {row.bytes, 1000},
                                   {row.duration, 2000000000}}));
        // 1000 bytes over a duration of 2000000000 give 500 bytes per second, so durations are in
        // nanoseconds. Had a TCP speed used the 9000 of the TCP byte counter, the result would be
        // 4500.
        EXPECT_DOUBLE_EQ((reading.*row.get)().ByteRateGet(), 500.0) << row.bytesName;
        // With both counters absent the byte counter is the one named, which fixes the order of
        // the checks: bytes first, then duration. The next line supplies the bytes, so the
        // duration is named.
        EXPECT_EQ(Missing([&] { (Reading(Map({})).*row.get)(); }), row.bytesName);
        EXPECT_EQ(Missing([&] { (Reading(Map({{row.bytes, 1}})).*row.get)(); }), row.durationName);
    }
    // A zero duration is still a rate (counted as one second by the rate itself).
    EXPECT_DOUBLE_EQ(Reading(Map({{Id::RxBytes, 1000}, {Id::RxDuration, 0}})).RxSpeedGet().ByteRateGet(), 1000.0);
}

// First and last times: a gate of 0 gives the default without the time counter.
TEST(HTTPMultiResultCountersTest, TimesTakeTheDefaultWhenTheirGateIsZero) {
    // The gate is the counter that tells whether there was traffic at all. The HTTP times are
    // gated by bytes, the TCP times by segments.
    const struct {
        long long (R::*get)(long long) const;
        Id gate;
        Id time;
        const char* gateName;
        const char* timeName;
    } rows[] = {
        {&R::RxTimestampFirstGet, Id::RxBytes, Id::RxTimeFirst, "RxBytes", "RxTimeFirst"},
        {&R::RxTimestampLastGet, Id::RxBytes, Id::RxTimeLast, "RxBytes", "RxTimeLast"},
        {&R::TxTimestampFirstGet, Id::TxBytes, Id::TxTimeFirst, "TxBytes", "TxTimeFirst"},
        {&R::TxTimestampLastGet, Id::TxBytes, Id::TxTimeLast, "TxBytes", "TxTimeLast"},
        {&R::TcpRxTimestampFirstGet, Id::RxSegmentsTCP, Id::RxTimeFirstTCP, "RxSegmentsTCP", "RxTimeFirstTCP"},
        {&R::TcpRxTimestampLastGet, Id::RxSegmentsTCP, Id::RxTimeLastTCP, "RxSegmentsTCP", "RxTimeLastTCP"},
        {&R::TcpTxTimestampFirstGet, Id::TxSegmentsTCP, Id::TxTimeFirstTCP, "TxSegmentsTCP", "TxTimeFirstTCP"},
        {&R::TcpTxTimestampLastGet, Id::TxSegmentsTCP, Id::TxTimeLastTCP, "TxSegmentsTCP", "TxTimeLastTCP"},
    };
    for (const auto& row : rows) {
        // The time counter is left out here, so the getter must decide on the gate before it looks
        // for the time; otherwise it would throw instead of returning the default -1.
        EXPECT_EQ((Reading(Map({{row.gate, 0}})).*row.get)(-1), -1) << row.timeName;
        // A gate of 5 is non-zero, so the stored time 77 wins over the default -1.
        EXPECT_EQ((Reading(Map({{row.gate, 5}, {row.time, 77}})).*row.get)(-1), 77) << row.timeName;
        // An absent gate is not the same as a zero gate: the getter throws and names the gate,
        // even though the time is there and a default was passed.
        EXPECT_EQ(Missing([&] { (Reading(Map({{row.time, 77}})).*row.get)(-1); }), row.gateName);
        // Once the gate is non-zero the time counter is required. The default does not stand in
        // for a missing one.
        EXPECT_EQ(Missing([&] { (Reading(Map({{row.gate, 5}})).*row.get)(-1); }), row.timeName);
    }
    // The HTTP byte counters are no gate of the TCP times.
    EXPECT_EQ(Reading(Map({{Id::TxBytes, 5}, {Id::TxSegmentsTCP, 0}, {Id::TxTimeLastTCP, 9}})).TcpTxTimestampLastGet(7), 7);
}

TEST(HTTPMultiResultCountersTest, RoundTripTimesTakeTheDefaultForZero) {
    // These getters have no separate gate: the counter's own value decides. Zero yields the
    // caller's default and another value is returned as it is.
    const struct {
        long long (R::*get)(long long) const;
        Id id;
        const char* name;
    } rows[] = {
        {&R::RoundTripTimeAverageGet, Id::AverageRoundTripTime, "AverageRoundTripTime"},
        {&R::RoundTripTimeMinimumGet, Id::MinimumRoundTripTime, "MinimumRoundTripTime"},
        {&R::RoundTripTimeMaximumGet, Id::MaximumRoundTripTime, "MaximumRoundTripTime"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ((Reading(Map({{row.id, 0}})).*row.get)(42), 42) << row.name;
        EXPECT_EQ((Reading(Map({{row.id, 5}})).*row.get)(42), 5) << row.name;
        // The default covers a zero value only; an absent counter still throws, as it does in the
        // gated getters.
        EXPECT_EQ(Missing([&] { (Reading(Map({})).*row.get)(42); }), row.name);
    }
}

TEST(HTTPMultiResultCountersTest, ByNameViewFollowsTheLastReadingOnly) {
    // The map holds RxBytes twice with different values and an id without a known name. Names are
    // listed in map order with the duplicate kept, and the unknown id appears as its number in
    // "CounterId(123)".
    Reading reading(Map({{Id::RxBytes, 10}, {Id(123), 7}, {Id::RxBytes, 20}, {Id::State_Closed, 3}}));
    EXPECT_EQ(reading.DebugCountersNamesGet(),
              (std::vector<std::string>{"RxBytes", "CounterId(123)", "RxBytes", "State_Closed"}));
    // Typed getters take the first occurrence, the by-name view the last.
    EXPECT_EQ(reading.RxByteCountGet(), 10);
    EXPECT_EQ(reading.DebugCountersGetByName("RxBytes"), 20);
    EXPECT_EQ(reading.DebugCountersGetByName("CounterId(123)"), 7);
    // The lookup is case-sensitive, and the exception carries the text that was asked for, not a
    // corrected name.
    EXPECT_EQ(Missing([&] { reading.DebugCountersGetByName("rxbytes"); }), "rxbytes");

    // A counter that the next reading drops is gone from the view.
    reading.SetCounters(Map({{Id::TxBytes, 1}}));
    EXPECT_EQ(reading.DebugCountersNamesGet(), std::vector<std::string>{"TxBytes"});
    // RxBytes was readable before SetCounters, so this fails if the by-name view merges readings
    // instead of replacing the old one.
    EXPECT_EQ(Missing([&] { reading.DebugCountersGetByName("RxBytes"); }), "RxBytes");
    EXPECT_TRUE(Reading(Map({})).DebugCountersNamesGet().empty());
}

TEST(HTTPMultiResultCountersTest, AttributesShowTheirCounterOrUnavailable) {
    // The map is deliberately partial: the transmit counters are there and the receive counters
    // are not, so one reading shows both formatted values and missing ones.
    const Reading reading(Map({{Id::TxBytes, 2048}, {Id::TxDuration, 1000000000}, {Id::ConnectionAttemptsStarted, 12},
                               {Id::SessionsResetByPeer, 0}}));
    EXPECT_EQ(reading.Attribute("RxByteCount"), "(unavailable)");
    EXPECT_EQ(reading.Attribute("RxSpeed"), "(unavailable)");
    // Byte counts are shown in binary units with two decimals: 2048 / 1024 = 2.00 KiB.
    EXPECT_EQ(reading.Attribute("TxByteCount"), "2.00 KiB");
    EXPECT_EQ(reading.Attribute("ConnectionsAttempted"), "12");
    // A counter that is present with value 0 shows as "0"; only an absent one shows as
    // unavailable.
    EXPECT_EQ(reading.Attribute("SessionsResetByPeer"), "0");
    // Pins the number of registered attributes, so adding or removing one must be matched here.
    EXPECT_EQ(reading.GetAttributeGetters().size(), 11u);
}

TEST(HTTPMultiEnumsTest, ClientStatusTextsAndWireNumbers) {
    using S = API::HTTPMultiClientStatus;
    EXPECT_EQ(API::ConvertHTTPMultiClientStatusToString(S::Configuration), "Configuration");
    EXPECT_EQ(API::ConvertHTTPMultiClientStatusToString(S::Stopped), "Stopped");
    // 5 is cast to the enum without naming a status. The conversion must throw rather than return
    // a placeholder text.
    EXPECT_THROW(API::ConvertHTTPMultiClientStatusToString(S(5)), API::InvalidEnumException<S>);
    const struct {
        long long wire;
        S status;
    } rows[] = {{100, S::Configuration}, {110, S::Scheduled}, {120, S::Running}, {130, S::Finished}, {140, S::Stopped}};
    for (const auto& row : rows) EXPECT_EQ(API::HTTPMultiClientStatusFromWire(row.wire), row.status);
    // One number below the known range, one between two known values and one above it: the
    // conversion matches exactly and does not round 105 to a neighbour.
    for (long long wire : {0LL, 105LL, 150LL}) {
        try {
            API::HTTPMultiClientStatusFromWire(wire);
            // Reached only when the conversion returned normally, which is itself the failure.
            ADD_FAILURE() << wire;
        } catch (const std::exception& e) {
            // The message must hold both the qualified type name and the rejected number, so that
            // an unexpected server value can be identified from the log alone.
            EXPECT_NE(std::string(e.what()).find("Quorvane::Communication::HTTP::MultiClient::Status: " +
                                                 std::to_string(wire)),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
