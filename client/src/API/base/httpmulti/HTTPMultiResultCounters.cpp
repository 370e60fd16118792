/*
 * Holds one reading of counters in two forms: by id for the typed getters, and by printed name for
 * the debug lookup. Both are filled together in Take, which starts from an empty map for
 * SetCounters and from the present one for RefreshCounters. The typed getters only choose ids and
 * pass them to at, speed, gated or roundTrip; all of these end in counters_.At, where an absent
 * counter raises.
 */
#include "httpmulti/HTTPMultiResultCounters.h"

#include <sstream>

#include "core/DataSize.h"
#include "core/Duration.h"
#include "core/PrivateExceptions.h"

namespace API {
namespace {

using Id = HTTPMultiResultCounters::CounterId;
using R = HTTPMultiResultCounters;

// Calls the MetaData conversion directly, because the attribute lambda must return one string type
// whether the row yields a DataSize, a long long or a DataRate.
template <class T> std::string Text(const T& value) { return MetaData::ToStringImpl(value, MetaData::Identity<T>()); }

// The attributes of a reading: a counter shown as a data size or in decimal, or a speed.
struct Attribute {
    const char* name;
    enum { Size, Count, Speed } show;
    Id id;
    // Filled only in Speed rows, whose id is an unused Id{}; the other rows hold nullptr here and
    // are read through id. The value of show must match the member that is filled, since it alone
    // decides which one is used.
    DataRate (R::*speed)() const;
};

const Attribute sAttributes[] = {
    {"RxByteCount", Attribute::Size, Id::RxBytes, nullptr},
    {"TxByteCount", Attribute::Size, Id::TxBytes, nullptr},
    {"RxSpeed", Attribute::Speed, Id{}, &R::RxSpeedGet},
    {"TxSpeed", Attribute::Speed, Id{}, &R::TxSpeedGet},
    {"ConnectionsAttempted", Attribute::Count, Id::ConnectionAttemptsStarted, nullptr},
    {"ConnectionsEstablished", Attribute::Count, Id::ConnectionAttemptsSucceeded, nullptr},
    {"ConnectionsAborted", Attribute::Count, Id::ConnectionAttemptsAborted, nullptr},
    {"ConnectionsRefused", Attribute::Count, Id::ConnectionAttemptsRefused, nullptr},
    {"SessionsFinished", Attribute::Count, Id::SessionsFinished, nullptr},
    {"SessionsAborted", Attribute::Count, Id::SessionsAborted, nullptr},
    {"SessionsResetByPeer", Attribute::Count, Id::SessionsResetByPeer, nullptr},
};

}  // namespace

HTTPMultiResultCounters::HTTPMultiResultCounters(const Counters& counters) { SetCounters(counters); }

void HTTPMultiResultCounters::SetCounters(const Counters& counters) { Take(counters, {}); }

// byName_ is passed by value, so Take adds to a copy and the member stays intact until the end.
// With RxBytes 5 and TxBytes 7 held, a reading of RxBytes 9 alone leaves 9 and 7 by name, while
// names_ lists only RxBytes and TxByteCountGet raises.
void HTTPMultiResultCounters::RefreshCounters(const Counters& counters) { Take(counters, byName_); }

void HTTPMultiResultCounters::Take(const Counters& counters, std::map<std::string, long long> byName) {
    // Built aside first, so that a failure leaves everything as it was.
    std::vector<std::string> names;
    names.reserve(counters.size());
    for (const auto& [id, value] : counters) {
        std::ostringstream name;
        // The id's own stream operator makes the key, so a lookup by name must match exactly what
        // it prints.
        name << id;
        byName[name.str()] = value;
        names.push_back(name.str());
    }
    // Set goes first because the two moves after it do not throw: if Set fails, names_ and byName_
    // still hold the former reading.
    counters_.Set(counters);
    names_ = std::move(names);
    byName_ = std::move(byName);
}

const HTTPMultiResultCounters::Counters& HTTPMultiResultCounters::CountersGet() const noexcept { return counters_.Get(); }

long long HTTPMultiResultCounters::at(CounterId id) const { return counters_.At(id); }

DataRate HTTPMultiResultCounters::speed(CounterId bytes, CounterId duration) const {
    // Read in a statement of its own, so that the byte counter is the one named when both are
    // absent; as arguments of one call, the two reads would have no fixed order.
    const long long size = at(bytes);
    return DataRate(DataSize(size), Duration(at(duration)));
}

// A gate of 0 means nothing was counted, so there is no time to report. The default does not cover
// absent counters: with RxBytes 0 and a default of -1 the result is -1, with RxBytes 1500 it is
// RxTimeFirst, and a missing RxBytes raises, as does a missing RxTimeFirst once the gate is open.
long long HTTPMultiResultCounters::gated(CounterId gate, CounterId time, long long defaultValue) const {
    if (at(gate) == 0) return defaultValue;
    return at(time);
}

// Treats 0 as no measurement, so a default of -1 turns 0 into -1 and leaves 42000 as it is. An
// absent counter still raises.
long long HTTPMultiResultCounters::roundTrip(CounterId id, long long defaultValue) const {
    const long long value = at(id);
    return value == 0 ? defaultValue : value;
}

long long R::TimestampGet() const { return at(Id::Timestamp); }
long long R::IntervalDurationGet() const { return at(Id::SnapshotInterval); }
bool R::FinishedGet() const { return at(Id::Finished) != 0; }
long long R::RxByteCountGet() const { return at(Id::RxBytes); }
long long R::TxByteCountGet() const { return at(Id::TxBytes); }
long long R::TcpRxByteCountGet() const { return at(Id::RxBytesTCP); }
long long R::TcpTxByteCountGet() const { return at(Id::TxBytesTCP); }
long long R::TcpRxSegmentCountGet() const { return at(Id::RxSegmentsTCP); }
long long R::TcpTxSegmentCountGet() const { return at(Id::TxSegmentsTCP); }
long long R::RetransmissionsGet() const { return at(Id::Retransmissions); }
long long R::ConnectionsAttemptedGet() const { return at(Id::ConnectionAttemptsStarted); }
long long R::ConnectionsEstablishedGet() const { return at(Id::ConnectionAttemptsSucceeded); }
long long R::ConnectionsAbortedGet() const { return at(Id::ConnectionAttemptsAborted); }
long long R::ConnectionsRefusedGet() const { return at(Id::ConnectionAttemptsRefused); }
long long R::SessionsFinishedGet() const { return at(Id::SessionsFinished); }
long long R::SessionsAbortedGet() const { return at(Id::SessionsAborted); }
long long R::SessionsResetByPeerGet() const { return at(Id::SessionsResetByPeer); }

DataRate R::RxSpeedGet() const { return speed(Id::RxBytes, Id::RxDuration); }
DataRate R::TxSpeedGet() const { return speed(Id::TxBytes, Id::TxDuration); }
DataRate R::TcpRxSpeedGet() const { return speed(Id::RxBytes, Id::RxDurationTCP); }
DataRate R::TcpTxSpeedGet() const { return speed(Id::TxBytes, Id::TxDurationTCP); }

long long R::RxTimestampFirstGet(long long d) const { return gated(Id::RxBytes, Id::RxTimeFirst, d); }
long long R::RxTimestampLastGet(long long d) const { return gated(Id::RxBytes, Id::RxTimeLast, d); }
long long R::TxTimestampFirstGet(long long d) const { return gated(Id::TxBytes, Id::TxTimeFirst, d); }
long long R::TxTimestampLastGet(long long d) const { return gated(Id::TxBytes, Id::TxTimeLast, d); }
// The TCP times depend on segments, not bytes: with RxSegmentsTCP 3 and RxBytes 0 they are still
// read from their counters, while the HTTP times above give the default.
long long R::TcpRxTimestampFirstGet(long long d) const { return gated(Id::RxSegmentsTCP, Id::RxTimeFirstTCP, d); }
long long R::TcpRxTimestampLastGet(long long d) const { return gated(Id::RxSegmentsTCP, Id::RxTimeLastTCP, d); }
long long R::TcpTxTimestampFirstGet(long long d) const { return gated(Id::TxSegmentsTCP, Id::TxTimeFirstTCP, d); }
long long R::TcpTxTimestampLastGet(long long d) const { return gated(Id::TxSegmentsTCP, Id::TxTimeLastTCP, d); }

long long R::RoundTripTimeAverageGet(long long d) const { return roundTrip(Id::AverageRoundTripTime, d); }
long long R::RoundTripTimeMinimumGet(long long d) const { return roundTrip(Id::MinimumRoundTripTime, d); }
long long R::RoundTripTimeMaximumGet(long long d) const { return roundTrip(Id::MaximumRoundTripTime, d); }

std::vector<std::string> R::DebugCountersNamesGet() const { return names_; }

long long R::DebugCountersGetByName(const std::string& name) const {
    const auto it = byName_.find(name);
    if (it == byName_.end()) throw PrivateExceptions::CounterUnavailable(name);
    return it->second;
}

void HTTPMultiResultCounters::RegisterCounterAttributes(MetaData& object) const {
    for (const Attribute& row : sAttributes) {
        // The lambda reads the counters when the attribute is asked for, so it shows the latest
        // reading, and this object must live as long as the registration. The reference to row
        // stays valid after the loop because it names an element of the static table.
        object.RegisterAttributeImpl(row.name, [this, &row]() -> std::string {
            switch (row.show) {
                case Attribute::Size: return Text(DataSize(at(row.id)));
                case Attribute::Count: return Text(at(row.id));
                case Attribute::Speed: return Text((this->*row.speed)());
            }
            // Reached only if show held none of its three enumerators, which no row of the table
            // does.
            return std::string();
        });
    }
}

}  // namespace API
