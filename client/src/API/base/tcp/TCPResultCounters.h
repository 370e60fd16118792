#pragma once
// The TCP counters of one reading of a session, as the server sent them, with the getters and
// the description attributes that a sample of the TCP history (TCPResultData) and the TCP
// snapshot (TCPResultSnapshot) share: one getter set and one attribute table for both.
//
// A counter that the reading lacks is absent, not zero: its getter raises
// API::PrivateExceptions::CounterUnavailable naming the counter ("RxHeaderBytes"), a sum names
// the first absent term, and an attribute prints "(unavailable)". Sums and differences wrap in
// two's complement.

#include "core/MetaData.h"
#include "Quorvane/Communication/TCPSessionInfo.h"
#include "results/SessionCounters.h"
#include "tcp/TCPEnums.h"

namespace API {

// The getters of every session reading come with SessionCounters.
class TCPResultCounters : public SessionCounters<Quorvane::Communication::TCP::SessionInfo::Counters> {
public:
    // Times are server times in nanoseconds since the epoch, durations nanoseconds.
    long long TimeSnapshotRequested() const;
    long long RxSegmentCountTotalGet() const;
    long long RxSegmentCountOutOfOrderGet() const;
    long long TxSegmentCountTotalGet() const;
    long long ReceiverWindowCurrentGet() const;
    long long ReceiverWindowMinimumGet() const;
    long long ReceiverWindowMaximumGet() const;
    long long CongestionWindowCurrentGet() const;
    long long CongestionWindowMinimumGet() const;
    long long CongestionWindowMaximumGet() const;
    long long FlightSizeCurrentGet() const;
    long long FlightSizeMinimumGet() const;
    long long FlightSizeMaximumGet() const;
    long long SlowStartThresholdCurrentGet() const;
    long long SlowStartThresholdMinimumGet() const;
    long long SlowStartThresholdMaximumGet() const;
    long long RetransmissionCountFastGet() const;
    long long RetransmissionCountSlowGet() const;
    long long RetransmissionCountTotalGet() const;
    long long RoundTripTimeCurrentGet() const;
    long long RoundTripTimeAverageGet() const;
    long long RoundTripTimeMinimumGet() const;
    long long RoundTripTimeMaximumGet() const;
    long long TimestampSynReceivedGet() const;
    long long NumberOfSynReceivedGet() const;
    long long TimestampSynSentGet() const;
    long long NumberOfSynSentGet() const;
    long long TimestampEstablishedGet() const;
    long long TimestampFinReceivedGet() const;
    long long NumberOfFinReceivedGet() const;
    long long TimestampFinSentGet() const;
    long long NumberOfFinSentGet() const;
    // Counter 410, its low 32 bits as they came: a number that names no state (outside 1 to 11)
    // is returned all the same, unlike the session information's own query.
    TCPConnectionState ConnectionStateGet() const;
    long long RxLocalCongestionNotificationCountGet() const;
    long long RxRemoteCongestionNotificationCountGet() const;

protected:
    TCPResultCounters() = default;
    explicit TCPResultCounters(Counters counters);
    ~TCPResultCounters() = default;

    // Registers the attributes of a reading on `object`: 38 for a sample, plus the receive and
    // transmit rates for a snapshot.
    enum class Attributes { Sample, Snapshot };
    void RegisterCounterAttributes(MetaData& object, Attributes which) const;
};

}  // namespace API
