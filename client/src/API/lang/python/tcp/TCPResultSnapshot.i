// The cumulative TCP counters of one TCP session as of its last refresh, owned by the TCP session
// information. A counter that the server did not report raises DomainError.

%{
#include "tcp/TCPResultSnapshot.h"
%}

namespace API {

%feature("docstring") TCPResultSnapshot "The cumulative TCP counters of one TCP session as of its last refresh."
%feature("docstring") TCPResultSnapshot::ConnectionStateGet "The connection's state: one of the ``TCPConnectionState_`` constants; a number outside them raises RuntimeError.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TxSegmentCountTotalGet "Segments sent.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RxSegmentCountTotalGet "Segments received.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RxSegmentCountOutOfOrderGet "Segments received out of order.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TxByteCountHeaderGet "TCP header bytes sent.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TxByteCountPayloadGet "TCP payload bytes sent.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TxByteCountTotalGet "TCP bytes sent, headers and payload.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RxByteCountHeaderGet "TCP header bytes received.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RxByteCountPayloadGet "TCP payload bytes received.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RxByteCountTotalGet "TCP bytes received, headers and payload.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::ReceiverWindowCurrentGet "The receiver window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::ReceiverWindowMinimumGet "The smallest receiver window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::ReceiverWindowMaximumGet "The largest receiver window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::CongestionWindowCurrentGet "The congestion window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::CongestionWindowMinimumGet "The smallest congestion window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::CongestionWindowMaximumGet "The largest congestion window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RxLocalCongestionNotificationCountGet "Local congestion notifications.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RxRemoteCongestionNotificationCountGet "Remote congestion notifications.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::FlightSizeCurrentGet "Bytes sent and not yet acknowledged.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::FlightSizeMinimumGet "The smallest flight size in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::FlightSizeMaximumGet "The largest flight size in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::SlowStartThresholdCurrentGet "The slow-start threshold in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::SlowStartThresholdMinimumGet "The smallest slow-start threshold in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::SlowStartThresholdMaximumGet "The largest slow-start threshold in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RoundTripTimeMinimumGet "The smallest round-trip time in nanoseconds.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RoundTripTimeMaximumGet "The largest round-trip time in nanoseconds.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RoundTripTimeCurrentGet "The round-trip time in nanoseconds.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RoundTripTimeAverageGet "The average round-trip time in nanoseconds.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RetransmissionCountTotalGet "Retransmissions, fast and after a time-out.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RetransmissionCountFastGet "Fast retransmissions.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RetransmissionCountSlowGet "Retransmissions after a time-out.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TimestampSynSentGet "Time the SYN was sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TimestampSynReceivedGet "Time the SYN was received, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TimestampEstablishedGet "Time the connection was established, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TimestampFinSentGet "Time the FIN was sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TimestampFinReceivedGet "Time the FIN was received, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::NumberOfSynSentGet "SYN segments sent.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::NumberOfSynReceivedGet "SYN segments received.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::NumberOfFinSentGet "FIN segments sent.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::NumberOfFinReceivedGet "FIN segments received.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TxTimestampLastGet "Time the last segment was sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RxTimestampLastGet "Time the last segment was received, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::IntervalDurationGet "The duration between two samples, in nanoseconds.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::TimestampGet "Time the counters were taken, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

class TCPResultSnapshot : public AbstractRefreshableResult {
public:
    TCPConnectionState ConnectionStateGet() const;
    int64_t TxSegmentCountTotalGet() const;
    int64_t RxSegmentCountTotalGet() const;
    int64_t RxSegmentCountOutOfOrderGet() const;
    int64_t TxByteCountHeaderGet() const;
    int64_t TxByteCountPayloadGet() const;
    int64_t TxByteCountTotalGet() const;
    int64_t RxByteCountHeaderGet() const;
    int64_t RxByteCountPayloadGet() const;
    int64_t RxByteCountTotalGet() const;
    int64_t ReceiverWindowCurrentGet() const;
    int64_t ReceiverWindowMinimumGet() const;
    int64_t ReceiverWindowMaximumGet() const;
    int64_t CongestionWindowCurrentGet() const;
    int64_t CongestionWindowMinimumGet() const;
    int64_t CongestionWindowMaximumGet() const;
    int64_t RxLocalCongestionNotificationCountGet() const;
    int64_t RxRemoteCongestionNotificationCountGet() const;
    int64_t FlightSizeCurrentGet() const;
    int64_t FlightSizeMinimumGet() const;
    int64_t FlightSizeMaximumGet() const;
    int64_t SlowStartThresholdCurrentGet() const;
    int64_t SlowStartThresholdMinimumGet() const;
    int64_t SlowStartThresholdMaximumGet() const;
    int64_t RoundTripTimeMinimumGet() const;
    int64_t RoundTripTimeMaximumGet() const;
    int64_t RoundTripTimeCurrentGet() const;
    int64_t RoundTripTimeAverageGet() const;
    int64_t RetransmissionCountTotalGet() const;
    int64_t RetransmissionCountFastGet() const;
    int64_t RetransmissionCountSlowGet() const;
    int64_t TimestampSynSentGet() const;
    int64_t TimestampSynReceivedGet() const;
    int64_t TimestampEstablishedGet() const;
    int64_t TimestampFinSentGet() const;
    int64_t TimestampFinReceivedGet() const;
    int64_t NumberOfSynSentGet() const;
    int64_t NumberOfSynReceivedGet() const;
    int64_t NumberOfFinSentGet() const;
    int64_t NumberOfFinReceivedGet() const;
    int64_t TxTimestampLastGet() const;
    int64_t RxTimestampLastGet() const;
    int64_t IntervalDurationGet() const;
    int64_t TimestampGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
