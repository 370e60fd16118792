#pragma once
// The counters of one reading of a session that a session information object reports (HTTP and
// TCP sessions), with the getters that every such area has; an area's counters class derives
// from it and adds its own getters and attribute table (see SessionResults.h).

#include <utility>

#include "results/CounterValues.h"

namespace API {

// The counters of one reading of a session, as the server sent them, with the getters that
// every session area has. A counter that the reading lacks is absent, not zero: its getter
// raises API::PrivateExceptions::CounterUnavailable naming the counter, a total names the first
// absent term. Totals wrap in two's complement.
template <class C> class SessionCounters {
public:
    using Counters = C;
    using CounterId = typename Counters::key_type;

    // Times are server times in nanoseconds since the epoch, durations nanoseconds.
    long long TimestampGet() const { return at(CounterId::TimeSnapshotCreated); }
    long long IntervalDurationGet() const { return at(CounterId::IntervalDuration); }
    long long TimeFirstSnapshotCreated() const { return at(CounterId::TimeFirstSnapshotCreated); }
    long long RxTimestampLastGet() const { return at(CounterId::TimeLastReceived); }
    long long TxTimestampLastGet() const { return at(CounterId::TimeLastSent); }
    long long RxByteCountHeaderGet() const { return at(CounterId::RxHeaderBytes); }
    long long RxByteCountPayloadGet() const { return at(CounterId::RxPayloadBytes); }
    long long RxByteCountTotalGet() const { return counters_.Sum(CounterId::RxHeaderBytes, CounterId::RxPayloadBytes); }
    long long TxByteCountHeaderGet() const { return at(CounterId::TxHeaderBytes); }
    long long TxByteCountPayloadGet() const { return at(CounterId::TxPayloadBytes); }
    long long TxByteCountTotalGet() const { return counters_.Sum(CounterId::TxHeaderBytes, CounterId::TxPayloadBytes); }

    const Counters& CountersGet() const noexcept { return counters_.Get(); }

protected:
    explicit SessionCounters(Counters counters = Counters()) : counters_(std::move(counters)) {}
    ~SessionCounters() = default;

    // Replaces every counter.
    void SetCounters(const Counters& counters) { counters_.Set(counters); }
    // One counter; CounterUnavailable when it is absent.
    long long at(CounterId id) const { return counters_.At(id); }

    CounterValues<Counters> counters_;
};

}  // namespace API
