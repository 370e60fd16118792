// One sample of a TCP session's result history, owned by the history (a sample dropped by Clear
// or a new sampling interval is gone). A counter that the server did not report raises DomainError.

%{
#include "tcp/TCPResultData.h"
%}

namespace API {

%feature("docstring") TCPResultData "One sample of a TCP session's sampled counters."
%feature("docstring") TCPResultData::ConnectionStateGet "The connection's state: one of the ``TCPConnectionState_`` constants; a number outside them raises RuntimeError.\n\n:rtype: int"
%feature("docstring") TCPResultData::TxSegmentCountTotalGet "Segments sent.\n\n:rtype: int"
%feature("docstring") TCPResultData::RxSegmentCountTotalGet "Segments received.\n\n:rtype: int"
%feature("docstring") TCPResultData::RxSegmentCountOutOfOrderGet "Segments received out of order.\n\n:rtype: int"
%feature("docstring") TCPResultData::TxByteCountHeaderGet "TCP header bytes sent.\n\n:rtype: int"
%feature("docstring") TCPResultData::TxByteCountPayloadGet "TCP payload bytes sent.\n\n:rtype: int"
%feature("docstring") TCPResultData::TxByteCountTotalGet "TCP bytes sent, headers and payload.\n\n:rtype: int"
%feature("docstring") TCPResultData::RxByteCountHeaderGet "TCP header bytes received.\n\n:rtype: int"
%feature("docstring") TCPResultData::RxByteCountPayloadGet "TCP payload bytes received.\n\n:rtype: int"
%feature("docstring") TCPResultData::RxByteCountTotalGet "TCP bytes received, headers and payload.\n\n:rtype: int"
%feature("docstring") TCPResultData::ReceiverWindowCurrentGet "The receiver window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::ReceiverWindowMinimumGet "The smallest receiver window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::ReceiverWindowMaximumGet "The largest receiver window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::CongestionWindowCurrentGet "The congestion window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::CongestionWindowMinimumGet "The smallest congestion window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::CongestionWindowMaximumGet "The largest congestion window in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::RxLocalCongestionNotificationCountGet "Local congestion notifications.\n\n:rtype: int"
%feature("docstring") TCPResultData::RxRemoteCongestionNotificationCountGet "Remote congestion notifications.\n\n:rtype: int"
%feature("docstring") TCPResultData::FlightSizeCurrentGet "Bytes sent and not yet acknowledged.\n\n:rtype: int"
%feature("docstring") TCPResultData::FlightSizeMinimumGet "The smallest flight size in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::FlightSizeMaximumGet "The largest flight size in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::SlowStartThresholdCurrentGet "The slow-start threshold in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::SlowStartThresholdMinimumGet "The smallest slow-start threshold in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::SlowStartThresholdMaximumGet "The largest slow-start threshold in bytes.\n\n:rtype: int"
%feature("docstring") TCPResultData::RoundTripTimeMinimumGet "The smallest round-trip time in nanoseconds.\n\n:rtype: int"
%feature("docstring") TCPResultData::RoundTripTimeMaximumGet "The largest round-trip time in nanoseconds.\n\n:rtype: int"
%feature("docstring") TCPResultData::RoundTripTimeCurrentGet "The round-trip time in nanoseconds.\n\n:rtype: int"
%feature("docstring") TCPResultData::RoundTripTimeAverageGet "The average round-trip time in nanoseconds.\n\n:rtype: int"
%feature("docstring") TCPResultData::RetransmissionCountTotalGet "Retransmissions, fast and after a time-out.\n\n:rtype: int"
%feature("docstring") TCPResultData::RetransmissionCountFastGet "Fast retransmissions.\n\n:rtype: int"
%feature("docstring") TCPResultData::RetransmissionCountSlowGet "Retransmissions after a time-out.\n\n:rtype: int"
%feature("docstring") TCPResultData::TimestampSynSentGet "Time the SYN was sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultData::TimestampSynReceivedGet "Time the SYN was received, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultData::TimestampEstablishedGet "Time the connection was established, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultData::TimestampFinSentGet "Time the FIN was sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultData::TimestampFinReceivedGet "Time the FIN was received, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultData::NumberOfSynSentGet "SYN segments sent.\n\n:rtype: int"
%feature("docstring") TCPResultData::NumberOfSynReceivedGet "SYN segments received.\n\n:rtype: int"
%feature("docstring") TCPResultData::NumberOfFinSentGet "FIN segments sent.\n\n:rtype: int"
%feature("docstring") TCPResultData::NumberOfFinReceivedGet "FIN segments received.\n\n:rtype: int"
%feature("docstring") TCPResultData::TxTimestampLastGet "Time the last segment was sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultData::RxTimestampLastGet "Time the last segment was received, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") TCPResultData::IntervalDurationGet "The duration between two samples, in nanoseconds.\n\n:rtype: int"
%feature("docstring") TCPResultData::TimestampGet "Time the counters were taken, in nanoseconds since the epoch.\n\n:rtype: int"

class TCPResultData : public AbstractObject {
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
};

}  // namespace API
