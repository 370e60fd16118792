// The cumulative HTTP counters of one HTTP session as of its last refresh, owned by the session
// information. A counter that the server did not report raises DomainError. Rates come back as new DataRate objects that the script owns.

%{
#include "http/HTTPResultSnapshot.h"
%}

namespace API {

%feature("docstring") HTTPResultSnapshot "The cumulative HTTP counters of one HTTP session as of its last refresh."
%feature("docstring") HTTPResultSnapshot::AverageDataSpeedGet "The rate of the data the request moved: received by a GET client or a PUT server, sent by a PUT client or a GET server.\n\n:rtype: DataRate"
%feature("docstring") HTTPResultSnapshot::RxByteCountHeaderGet "HTTP header bytes received.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::RxByteCountPayloadGet "HTTP payload bytes received.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::RxByteCountRateGet "The bytes received over the receive duration.\n\n:rtype: DataRate"
%feature("docstring") HTTPResultSnapshot::RxByteCountTotalGet "HTTP bytes received, headers and payload.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::TxByteCountHeaderGet "HTTP header bytes sent.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::TxByteCountPayloadGet "HTTP payload bytes sent.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::TxByteCountRateGet "The bytes sent over the transmit duration.\n\n:rtype: DataRate"
%feature("docstring") HTTPResultSnapshot::TxByteCountTotalGet "HTTP bytes sent, headers and payload.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::TxTimestampFirstGet "Time of the first packet sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::TxTimestampLastGet "Time of the last packet sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::RxTimestampFirstGet "Time of the first packet received, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::RxTimestampLastGet "Time of the last packet received, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::LatencyMinimumGet "The smallest latency in nanoseconds, or the default when the server reported none.\n\n:param defaultValue: the value to return without the counter\n:type defaultValue: int\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::LatencyMaximumGet "The largest latency in nanoseconds, or the default when the server reported none.\n\n:param defaultValue: the value to return without the counter\n:type defaultValue: int\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::LatencyAverageGet "The average latency in nanoseconds, or the default when the server reported none.\n\n:param defaultValue: the value to return without the counter\n:type defaultValue: int\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::JitterGet "The jitter in nanoseconds, or the default when the server reported none.\n\n:param defaultValue: the value to return without the counter\n:type defaultValue: int\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::IntervalDurationGet "The duration the counters cover, in nanoseconds.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::TimestampGet "Time the counters were taken, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") HTTPResultSnapshot::RefreshTimestampGet "The time the server took the counters on request, in nanoseconds since the epoch.\n\n:rtype: int"

class HTTPResultSnapshot : public AbstractRefreshableResult {
public:
    DataRate AverageDataSpeedGet() const;
    int64_t RxByteCountHeaderGet() const;
    int64_t RxByteCountPayloadGet() const;
    DataRate RxByteCountRateGet() const;
    int64_t RxByteCountTotalGet() const;
    int64_t TxByteCountHeaderGet() const;
    int64_t TxByteCountPayloadGet() const;
    DataRate TxByteCountRateGet() const;
    int64_t TxByteCountTotalGet() const;
    int64_t TxTimestampFirstGet() const;
    int64_t TxTimestampLastGet() const;
    int64_t RxTimestampFirstGet() const;
    int64_t RxTimestampLastGet() const;
    int64_t LatencyMinimumGet(int64_t defaultValue) const;
    int64_t LatencyMaximumGet(int64_t defaultValue) const;
    int64_t LatencyAverageGet(int64_t defaultValue) const;
    int64_t JitterGet(int64_t defaultValue) const;
    int64_t IntervalDurationGet() const;
    int64_t TimestampGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
