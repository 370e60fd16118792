// The cumulative TCP counters of one TCP session as of its last refresh, owned by the TCP session
// information. A counter that the server did not report raises DomainError.

%{
#include "tcp/TCPResultSnapshot.h"
%}

namespace API {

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
