/*
 * Derives rates, durations and latencies from the counters of one reading and registers them as
 * printable attributes. A single table drives both forms of reading: a row names the attribute for
 * a sample and for a snapshot and selects the rule that makes its text. The texts are computed on
 * printing, through the same getters that callers use. The session is consulted only for the
 * average data speed; it is held by reference and must outlive the reading.
 */
#include "http/HTTPResultCounters.h"

#include "core/DataSize.h"
#include "core/Duration.h"
#include "core/InvalidEnumException.h"
#include "http/HTTPSessionInfo.h"

namespace API {
namespace {

using Id = HTTPResultCounters::CounterId;

// Selects how an attribute's text is made; a and b are the counters of its table row. A new
// enumerator also needs a case in RegisterCounterAttributes, or its attribute prints as an empty
// text.
enum class Show {
    Size,     // a, as a data size
    Total,    // a + b, as a data size
    RxRate,   // RxByteCountRateGet
    TxRate,   // TxByteCountRateGet
    Speed,    // AverageDataSpeedGet
    Time,     // a relative to the first sample; "(not available)" when a is 0
    Latency,  // a as a duration, 0 when absent
    Count,    // a, in decimal
};

// The name of an attribute on a sample and on a snapshot; null where it has none.
struct Attribute {
    const char* sample;
    const char* snapshot;
    Show show;
    Id a;
    Id b;
};

// Fills the counter columns that a row's rule does not read, so it is never looked up. A Total row
// needs both counters, and Size, Time, Latency and Count rows need the first.
constexpr Id None{};

// Of the 18 rows, the first is for samples only and the last for snapshots only, which leaves 17
// attributes for either form. The closures registered later keep references to these rows, so the
// table must stay in static storage.
constexpr Attribute sAttributes[] = {
    {"Average dataspeed", nullptr, Show::Speed, None, None},
    {"Rx.ByteCount.Header", "Rx.ByteCount.Header", Show::Size, Id::RxHeaderBytes, None},
    {"Rx.ByteCount.Payload", "Rx.ByteCount.Payload", Show::Size, Id::RxPayloadBytes, None},
    {"Rx.ByteCount", "Rx.ByteCount.Total", Show::Total, Id::RxHeaderBytes, Id::RxPayloadBytes},
    {"Tx.ByteCount.Header", "Tx.ByteCount.Header", Show::Size, Id::TxHeaderBytes, None},
    {"Tx.ByteCount.Payload", "Tx.ByteCount.Payload", Show::Size, Id::TxPayloadBytes, None},
    {"Tx.ByteCount", "Tx.ByteCount.Total", Show::Total, Id::TxHeaderBytes, Id::TxPayloadBytes},
    {"Rx.ByteCount.Rate", "Rx.ByteCount.Rate", Show::RxRate, None, None},
    {"Tx.ByteCount.Rate", "Tx.ByteCount.Rate", Show::TxRate, None, None},
    {"Tx.Time.First", "Tx.Time.First", Show::Time, Id::TimeFirstSent, None},
    {"Tx.Time.Last", "Tx.Time.Last", Show::Time, Id::TimeLastSent, None},
    {"Rx.Time.First", "Rx.Time.First", Show::Time, Id::TimeFirstReceived, None},
    {"Rx.Time.Last", "Rx.Time.Last", Show::Time, Id::TimeLastReceived, None},
    {"Latency.Average", "Latency.Average", Show::Latency, Id::AverageLatency, None},
    {"Latency.Minimum", "Latency.Minimum", Show::Latency, Id::MinimumLatency, None},
    {"Latency.Maximum", "Latency.Maximum", Show::Latency, Id::MaximumLatency, None},
    {"Jitter", "Jitter", Show::Latency, Id::Jitter, None},
    {nullptr, "RefreshTimestamp", Show::Count, Id::TimeSnapshotRequested, None},
};

template <class T> std::string Text(const T& value) { return MetaData::ToStringImpl(value, MetaData::Identity<T>()); }

}  // namespace

HTTPResultCounters::HTTPResultCounters(const HTTPSessionInfo& session, bool cumulative, Counters counters)
    : SessionCounters(std::move(counters)), session_(session), cumulative_(cumulative) {}

long long HTTPResultCounters::RxTimestampFirstGet() const { return at(Id::TimeFirstReceived); }
long long HTTPResultCounters::TxTimestampFirstGet() const { return at(Id::TimeFirstSent); }

long long HTTPResultCounters::getRxDuration() const {
    // An interval reading has one duration for both directions and does not look at the packet
    // times, so it works without them. A cumulative reading with packets first received at 1000 ns
    // and last at 5000 ns gives 4000 ns.
    if (!cumulative_) return at(Id::IntervalDuration);
    return counters_.Difference(Id::TimeLastReceived, Id::TimeFirstReceived);
}

long long HTTPResultCounters::getTxDuration() const {
    if (!cumulative_) return at(Id::IntervalDuration);
    return counters_.Difference(Id::TimeLastSent, Id::TimeFirstSent);
}

DataRate HTTPResultCounters::RxByteCountRateGet() const {
    const long long total = RxByteCountTotalGet();
    // Tested before the duration is read, so a direction without traffic gives a zero rate even
    // when its packet times are absent, instead of raising CounterUnavailable.
    if (total == 0) return DataRate(DataSize(0), Duration(0));
    return DataRate(DataSize(total), Duration(getRxDuration()));
}

DataRate HTTPResultCounters::TxByteCountRateGet() const {
    const long long total = TxByteCountTotalGet();
    if (total == 0) return DataRate(DataSize(0), Duration(0));
    return DataRate(DataSize(total), Duration(getTxDuration()));
}

DataRate HTTPResultCounters::AverageDataSpeedGet() const {
    // The counters cover both directions, so role and method together decide which one carried the
    // requested data: GET moves it from server to client, PUT from client to server.
    const bool client = session_.RoleGet() == HTTPSessionInfo::Role::Client;
    const HTTPRequestMethod method = session_.RequestMethodGet();
    switch (method) {
        case HTTPRequestMethod::Get: return client ? RxByteCountRateGet() : TxByteCountRateGet();
        case HTTPRequestMethod::Put: return client ? TxByteCountRateGet() : RxByteCountRateGet();
        // No direction is chosen for the other methods, so POST or HEAD raises here.
        default: throw InvalidEnumerator(method);
    }
}

// The default replaces an absent figure only; a reported 0 is returned as 0. The same holds for
// the three getters below.
long long HTTPResultCounters::LatencyAverageGet(long long defaultValue) const {
    return counters_.Or(Id::AverageLatency, defaultValue);
}
long long HTTPResultCounters::LatencyMinimumGet(long long defaultValue) const {
    return counters_.Or(Id::MinimumLatency, defaultValue);
}
long long HTTPResultCounters::LatencyMaximumGet(long long defaultValue) const {
    return counters_.Or(Id::MaximumLatency, defaultValue);
}
long long HTTPResultCounters::JitterGet(long long defaultValue) const { return counters_.Or(Id::Jitter, defaultValue); }

void HTTPResultCounters::RegisterCounterAttributes(MetaData& object, Attributes which) const {
    const auto show = [this](const Attribute& row) -> std::string {
        switch (row.show) {
            case Show::Size: return Text(DataSize(at(row.a)));
            case Show::Total: return Text(DataSize(counters_.Sum(row.a, row.b)));
            case Show::RxRate: return Text(RxByteCountRateGet());
            case Show::TxRate: return Text(TxByteCountRateGet());
            case Show::Speed: return Text(AverageDataSpeedGet());
            case Show::Time: {
                // A time of 0 means that no such packet was recorded; subtracting the first
                // snapshot's time from it would print a huge negative duration. A first packet at
                // 5000 ns with the first snapshot at 3000 ns prints as 2000 ns.
                if (at(row.a) == 0) return "(not available)";
                return Text(Duration(counters_.Difference(row.a, Id::TimeFirstSnapshotCreated)));
            }
            case Show::Latency: return Text(Duration(counters_.Or(row.a, 0)));
            case Show::Count: return Text(at(row.a));
        }
        // Reached only by a value without a case; the switch has no default, which lets compilers
        // warn about a forgotten enumerator.
        return std::string();
    };
    for (const Attribute& row : sAttributes) {
        const char* name = which == Attributes::Sample ? row.sample : row.snapshot;
        // Nothing is computed at registration, so an absent counter matters only on printing. The
        // closure copies show, which holds this reading's pointer, so the reading must live as
        // long as the attributes can be printed.
        if (name != nullptr) object.RegisterAttributeImpl(name, [show, &row] { return show(row); });
    }
}

}  // namespace API
