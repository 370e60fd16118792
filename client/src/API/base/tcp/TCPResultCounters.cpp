/*
 * Gives typed access to the counters of one TCP reading and publishes them as named description
 * attributes. The getters fetch counters by id from the storage that SessionCounters holds. The
 * attributes come from two constant tables, whose rows pair a name with a display kind and up to
 * three counter ids. RegisterCounterAttributes turns each row into a callback that reads the
 * counters and formats them when it runs. A new attribute therefore normally needs just a table
 * row; a new way of showing counters needs a Show value and a case in the switch as well.
 */
#include "tcp/TCPResultCounters.h"

#include <iterator>

#include "core/DataRate.h"
#include "core/DataSize.h"
#include "core/Duration.h"
#include "core/WrappingArithmetic.h"

namespace API {
namespace {

using Id = TCPResultCounters::CounterId;

// How an attribute shows its counters (read in the order named).
enum class Show {
    Count,          // a, in decimal
    CountSum,       // a + b, in decimal
    Size,           // a, as a data size
    SizeSum,        // a + b, as a data size
    Duration,       // a, as a duration
    // Negative for an event before the first snapshot: a time of 900 against a first snapshot at
    // 1000 gives -100 ns.
    Relative,       // a - TimeFirstSnapshotCreated, as a duration
    RelativeIfAny,  // "(not available)" when the count b is 0, else as Relative
    // With 400 header bytes, 1600 payload bytes and c one second after the first snapshot, the
    // rate is that of 2000 bytes over 1 s.
    Rate,           // a + b over c - TimeFirstSnapshotCreated, as a data rate
};

// One table row. The kind in `show` decides which ids are read: `a` by every kind, `b` by the
// sums, RelativeIfAny and Rate, `c` by Rate alone. An id that the kind needs but the row leaves as
// None is not detected.
struct Attribute {
    const char* name;
    Show show;
    Id a;
    Id b;
    Id c;
};

// Fills the id columns that a row's kind does not read. It is simply the id with value 0, not a
// marker that the switch tests for, so reading it would look up whatever counter has that number.
constexpr Id None{};

// Every reading shows these.
constexpr Attribute sReadingAttributes[] = {
    {"Tx.SegmentCount", Show::Count, Id::TxSegments, None, None},
    {"Rx.SegmentCount", Show::Count, Id::RxSegments, None, None},
    {"Rx.SegmentCount.OutOfOrder", Show::Count, Id::RxOutOfOrder, None, None},
    {"Rx.LocalCongestionNotificationCount", Show::Count, Id::LocalCongestionNotifications, None, None},
    {"Rx.RemoteCongestionNotificationCount", Show::Count, Id::RemoteCongestionNotifications, None, None},
    {"Rx.ByteCount.Header", Show::Size, Id::RxHeaderBytes, None, None},
    {"Rx.ByteCount.Payload", Show::Size, Id::RxPayloadBytes, None, None},
    {"Rx.ByteCount.Total", Show::SizeSum, Id::RxHeaderBytes, Id::RxPayloadBytes, None},
    {"Tx.ByteCount.Header", Show::Size, Id::TxHeaderBytes, None, None},
    {"Tx.ByteCount.Payload", Show::Size, Id::TxPayloadBytes, None, None},
    {"Tx.ByteCount.Total", Show::SizeSum, Id::TxHeaderBytes, Id::TxPayloadBytes, None},
    {"ReceiverWindow.Current", Show::Size, Id::CurrentReceiverWindow, None, None},
    {"ReceiverWindow.Minimum", Show::Size, Id::MinimumReceiverWindow, None, None},
    {"ReceiverWindow.Maximum", Show::Size, Id::MaximumReceiverWindow, None, None},
    {"CongestionWindow.Current", Show::Size, Id::CurrentCongestionWindow, None, None},
    {"CongestionWindow.Minimum", Show::Size, Id::MinimumCongestionWindow, None, None},
    {"CongestionWindow.Maximum", Show::Size, Id::MaximumCongestionWindow, None, None},
    {"FlightSize.Current", Show::Size, Id::CurrentFlightSize, None, None},
    {"FlightSize.Minimum", Show::Size, Id::MinimumFlightSize, None, None},
    {"FlightSize.Maximum", Show::Size, Id::MaximumFlightSize, None, None},
    {"SlowStartThreshold.Current", Show::Size, Id::CurrentSlowStartThreshold, None, None},
    {"SlowStartThreshold.Minimum", Show::Size, Id::MinimumSlowStartThreshold, None, None},
    {"SlowStartThreshold.Maximum", Show::Size, Id::MaximumSlowStartThreshold, None, None},
    {"RoundTripTime.Average", Show::Duration, Id::AverageRoundTripTime, None, None},
    {"RoundTripTime.Current", Show::Duration, Id::CurrentRoundTripTime, None, None},
    {"RoundTripTime.Minimum", Show::Duration, Id::MinimumRoundTripTime, None, None},
    {"RoundTripTime.Maximum", Show::Duration, Id::MaximumRoundTripTime, None, None},
    {"RetransmissionCount.Total", Show::CountSum, Id::RxtFast, Id::RxtExpired, None},
    {"RetransmissionCount.Fast", Show::Count, Id::RxtFast, None, None},
    {"RetransmissionCount.Slow", Show::Count, Id::RxtExpired, None, None},
    {"Rx.Time.Last", Show::Relative, Id::TimeLastReceived, None, None},
    {"Tx.Time.Last", Show::Relative, Id::TimeLastSent, None, None},
    {"Timestamp", Show::Count, Id::TimeSnapshotCreated, None, None},
    {"Time.SynSent", Show::Relative, Id::TimeSynSent, None, None},
    {"Time.SynReceived", Show::Relative, Id::TimeSynReceived, None, None},
    {"Time.Established", Show::Relative, Id::TimeEstablished, None, None},
    {"Time.FinSent", Show::RelativeIfAny, Id::TimeFinSent, Id::NumFinSent, None},
    {"Time.FinReceived", Show::RelativeIfAny, Id::TimeFinReceived, Id::NumFinReceived, None},
};

// A snapshot shows these besides: the byte total over the time from the connection's first
// sample to the last segment.
constexpr Attribute sSnapshotAttributes[] = {
    {"Rx.ByteCount.Rate", Show::Rate, Id::RxHeaderBytes, Id::RxPayloadBytes, Id::TimeLastReceived},
    {"Tx.ByteCount.Rate", Show::Rate, Id::TxHeaderBytes, Id::TxPayloadBytes, Id::TimeLastSent},
};

// The Identity tag carries the type to ToStringImpl, so the wrapper chosen by the caller decides
// the format: a bare long long prints as a number, while DataSize, Duration and DataRate select
// their own form.
template <class T> std::string Text(const T& value) { return MetaData::ToStringImpl(value, MetaData::Identity<T>()); }

}  // namespace

TCPResultCounters::TCPResultCounters(Counters counters) : SessionCounters(std::move(counters)) {}

// The single-counter getters go through at(), so an absent counter raises instead of reading as 0.
// They return the raw number, without the units or the offset from the first snapshot that the
// attributes apply.
long long TCPResultCounters::TimeSnapshotRequested() const { return at(Id::TimeSnapshotRequested); }
long long TCPResultCounters::RxSegmentCountTotalGet() const { return at(Id::RxSegments); }
long long TCPResultCounters::RxSegmentCountOutOfOrderGet() const { return at(Id::RxOutOfOrder); }
long long TCPResultCounters::TxSegmentCountTotalGet() const { return at(Id::TxSegments); }
long long TCPResultCounters::ReceiverWindowCurrentGet() const { return at(Id::CurrentReceiverWindow); }
long long TCPResultCounters::ReceiverWindowMinimumGet() const { return at(Id::MinimumReceiverWindow); }
long long TCPResultCounters::ReceiverWindowMaximumGet() const { return at(Id::MaximumReceiverWindow); }
long long TCPResultCounters::CongestionWindowCurrentGet() const { return at(Id::CurrentCongestionWindow); }
long long TCPResultCounters::CongestionWindowMinimumGet() const { return at(Id::MinimumCongestionWindow); }
long long TCPResultCounters::CongestionWindowMaximumGet() const { return at(Id::MaximumCongestionWindow); }
long long TCPResultCounters::FlightSizeCurrentGet() const { return at(Id::CurrentFlightSize); }
long long TCPResultCounters::FlightSizeMinimumGet() const { return at(Id::MinimumFlightSize); }
long long TCPResultCounters::FlightSizeMaximumGet() const { return at(Id::MaximumFlightSize); }
long long TCPResultCounters::SlowStartThresholdCurrentGet() const { return at(Id::CurrentSlowStartThreshold); }
long long TCPResultCounters::SlowStartThresholdMinimumGet() const { return at(Id::MinimumSlowStartThreshold); }
long long TCPResultCounters::SlowStartThresholdMaximumGet() const { return at(Id::MaximumSlowStartThreshold); }
long long TCPResultCounters::RetransmissionCountFastGet() const { return at(Id::RxtFast); }
long long TCPResultCounters::RetransmissionCountSlowGet() const { return at(Id::RxtExpired); }
// Fast plus expired retransmissions, the same pair as the "RetransmissionCount.Total" attribute: 3
// fast and 2 expired give 5. Both terms must be present, since Sum raises for an absent one.
long long TCPResultCounters::RetransmissionCountTotalGet() const { return counters_.Sum(Id::RxtFast, Id::RxtExpired); }
long long TCPResultCounters::RoundTripTimeCurrentGet() const { return at(Id::CurrentRoundTripTime); }
long long TCPResultCounters::RoundTripTimeAverageGet() const { return at(Id::AverageRoundTripTime); }
long long TCPResultCounters::RoundTripTimeMinimumGet() const { return at(Id::MinimumRoundTripTime); }
long long TCPResultCounters::RoundTripTimeMaximumGet() const { return at(Id::MaximumRoundTripTime); }
// The timestamp getters return absolute server times, whereas the "Time." attributes show the same
// counters relative to the first snapshot.
long long TCPResultCounters::TimestampSynReceivedGet() const { return at(Id::TimeSynReceived); }
long long TCPResultCounters::NumberOfSynReceivedGet() const { return at(Id::NumSynReceived); }
long long TCPResultCounters::TimestampSynSentGet() const { return at(Id::TimeSynSent); }
long long TCPResultCounters::NumberOfSynSentGet() const { return at(Id::NumSynSent); }
long long TCPResultCounters::TimestampEstablishedGet() const { return at(Id::TimeEstablished); }
// Returned even when no FIN was counted. The "Time.FinReceived" attribute checks NumFinReceived
// first; a caller of this getter has to do that itself.
long long TCPResultCounters::TimestampFinReceivedGet() const { return at(Id::TimeFinReceived); }
long long TCPResultCounters::NumberOfFinReceivedGet() const { return at(Id::NumFinReceived); }
long long TCPResultCounters::TimestampFinSentGet() const { return at(Id::TimeFinSent); }
long long TCPResultCounters::NumberOfFinSentGet() const { return at(Id::NumFinSent); }
TCPConnectionState TCPResultCounters::ConnectionStateGet() const {
    // The enumeration has int as its fixed underlying type, so the cast is well defined for
    // numbers without an enumerator too. A counter of 5 gives ESTABLISHED; 12 gives a value for
    // which the text converter raises InvalidEnumException.
    return static_cast<TCPConnectionState>(Low32(at(Id::ConnectionState)));
}
long long TCPResultCounters::RxLocalCongestionNotificationCountGet() const {
    return at(Id::LocalCongestionNotifications);
}
long long TCPResultCounters::RxRemoteCongestionNotificationCountGet() const {
    return at(Id::RemoteCongestionNotifications);
}

// The callbacks keep `this`, so these counters must still exist at the same address whenever
// `object` evaluates an attribute. Copying or moving the counters does not redirect callbacks
// already registered.
void TCPResultCounters::RegisterCounterAttributes(MetaData& object, Attributes which) const {
    const auto since = [this](Id id) { return counters_.Difference(id, Id::TimeFirstSnapshotCreated); };
    // The return type is spelled out because the branches return both std::string and a string
    // literal, which deduction would reject.
    const auto show = [this, since](const Attribute& row) -> std::string {
        switch (row.show) {
            case Show::Count: return Text(at(row.a));
            case Show::CountSum: return Text(counters_.Sum(row.a, row.b));
            case Show::Size: return Text(DataSize(at(row.a)));
            case Show::SizeSum: return Text(DataSize(counters_.Sum(row.a, row.b)));
            case Show::Duration: return Text(Duration(at(row.a)));
            case Show::Relative: return Text(Duration(since(row.a)));
            case Show::RelativeIfAny:
                // The count is tested before the time is used, so a FIN that never happened does
                // not show as a meaningless offset. A count of 0 prints this text; an absent count
                // makes at() raise instead.
                if (at(row.b) == 0) return "(not available)";
                return Text(Duration(since(row.a)));
            case Show::Rate: return Text(DataRate(DataSize(counters_.Sum(row.a, row.b)), Duration(since(row.c))));
        }
        // Reached only by a `show` value outside the enumeration; without it, control would run
        // off the end of a function that returns a value.
        return std::string();
    };
    // This helper may capture by reference because it is used only during this call. The callbacks
    // it registers copy `show` and the row pointer instead, since they can run after the locals
    // are gone; the pointer stays valid because the tables have static storage.
    const auto add = [&](const Attribute* begin, const Attribute* end) {
        for (const Attribute* row = begin; row != end; ++row)
            object.RegisterAttributeImpl(row->name, [show, row] { return show(*row); });
    };
    add(std::begin(sReadingAttributes), std::end(sReadingAttributes));
    // The rates are added after the common rows, so a snapshot registers 38 + 2 = 40 attributes
    // and a sample 38.
    if (which == Attributes::Snapshot) add(std::begin(sSnapshotAttributes), std::end(sSnapshotAttributes));
}

}  // namespace API
