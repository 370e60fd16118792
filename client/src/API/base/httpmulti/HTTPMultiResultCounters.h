#pragma once
// The aggregate counters of one reading of an HTTP multi-client or multi-server, as the server
// sent them, with the getters, the description attributes and the by-name view that the
// cumulative snapshot (HTTPMultiResultSnapshot) and a sample of the history
// (HTTPMultiResultData) share: one getter set for both.
//
// A counter that the reading lacks is absent, not zero: its getter raises
// API::PrivateExceptions::CounterUnavailable naming the counter ("RxBytes"), and an attribute
// prints "(unavailable)". Where several ids hold one counter, the first one counts.
// - Speeds are a byte counter over a duration counter, the first absent one named. The TCP
//   speeds take the HTTP byte counters (RxBytes, TxBytes) over the TCP durations.
// - The first and last times take the caller's default when their gate (the byte counter for
//   HTTP, the segment counter for TCP) is 0, without reading the time counter.
// - The round-trip times take the caller's default when their counter is 0.
// - The by-name view lists one name per counter of the reading, in its order ("CounterId(123)"
//   for an id without a name); a name held twice reads the later value. A sample's view is built
//   from its reading alone. The snapshot's list of names is rebuilt from each reading, while its
//   values by name are only added to and overwritten: a name that the last reading does not
//   carry is missing from the list, yet reads the value of the last reading that carried it.

#include <map>
#include <string>
#include <vector>

#include "core/DataRate.h"
#include "core/MetaData.h"
#include "Quorvane/Communication/HTTPMultiClient.h"
#include "results/CounterValues.h"

namespace API {

class HTTPMultiResultCounters {
public:
    using Counters = Quorvane::Communication::HTTP::MultiClient::Counters;
    using CounterId = Quorvane::Communication::HTTP::MultiClient::CounterId;

    // Server times in nanoseconds since the epoch, durations in nanoseconds.
    long long TimestampGet() const;
    long long IntervalDurationGet() const;
    // Any non-zero value is true.
    bool FinishedGet() const;

    long long RxByteCountGet() const;
    long long TxByteCountGet() const;
    long long TcpRxByteCountGet() const;
    long long TcpTxByteCountGet() const;
    long long TcpRxSegmentCountGet() const;
    long long TcpTxSegmentCountGet() const;
    long long RetransmissionsGet() const;
    long long ConnectionsAttemptedGet() const;
    long long ConnectionsEstablishedGet() const;
    long long ConnectionsAbortedGet() const;
    long long ConnectionsRefusedGet() const;
    long long SessionsFinishedGet() const;
    long long SessionsAbortedGet() const;
    long long SessionsResetByPeerGet() const;

    DataRate RxSpeedGet() const;
    DataRate TxSpeedGet() const;
    DataRate TcpRxSpeedGet() const;
    DataRate TcpTxSpeedGet() const;

    long long RxTimestampFirstGet(long long defaultValue) const;
    long long RxTimestampLastGet(long long defaultValue) const;
    long long TxTimestampFirstGet(long long defaultValue) const;
    long long TxTimestampLastGet(long long defaultValue) const;
    long long TcpRxTimestampFirstGet(long long defaultValue) const;
    long long TcpRxTimestampLastGet(long long defaultValue) const;
    long long TcpTxTimestampFirstGet(long long defaultValue) const;
    long long TcpTxTimestampLastGet(long long defaultValue) const;

    long long RoundTripTimeAverageGet(long long defaultValue) const;
    long long RoundTripTimeMinimumGet(long long defaultValue) const;
    long long RoundTripTimeMaximumGet(long long defaultValue) const;

    // The names in the reading's order (a new list).
    std::vector<std::string> DebugCountersNamesGet() const;
    // Exact, letter case included; CounterUnavailable with `name` as info otherwise.
    long long DebugCountersGetByName(const std::string& name) const;

    const Counters& CountersGet() const noexcept;

protected:
    explicit HTTPMultiResultCounters(const Counters& counters = Counters());
    ~HTTPMultiResultCounters() = default;

    // Replaces every counter and rebuilds the by-name view from them alone.
    void SetCounters(const Counters& counters);
    // Replaces every counter and the list of names; the values by name are set from them, and the
    // names they lack keep their values.
    void RefreshCounters(const Counters& counters);

    // Registers the eleven attributes of a reading on `object`.
    void RegisterCounterAttributes(MetaData& object) const;

private:
    // Takes `counters` and their names, with the values by name set over `byName`.
    void Take(const Counters& counters, std::map<std::string, long long> byName);
    long long at(CounterId id) const;
    DataRate speed(CounterId bytes, CounterId duration) const;
    long long gated(CounterId gate, CounterId time, long long defaultValue) const;
    long long roundTrip(CounterId id, long long defaultValue) const;

    CounterValues<Counters> counters_;
    std::vector<std::string> names_;
    std::map<std::string, long long> byName_;
};

}  // namespace API
