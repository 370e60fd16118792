// One sample of an HTTP session's result history, owned by the history (a sample dropped by Clear
// or a new sampling interval is gone). A counter that the server did not report raises DomainError. Rates come back as new DataRate objects that the
// script owns.

%{
#include "http/HTTPResultData.h"
%}

namespace API {

%feature("docstring") HTTPResultData "One sample of an HTTP session's sampled counters."
%feature("docstring") HTTPResultData::AverageDataSpeedGet "The rate of the data the request moved: received by a GET client or a PUT server, sent by a PUT client or a GET server.\n\n:rtype: DataRate"
%feature("docstring") HTTPResultData::RxByteCountHeaderGet "HTTP header bytes received.\n\n:rtype: int"
%feature("docstring") HTTPResultData::RxByteCountPayloadGet "HTTP payload bytes received.\n\n:rtype: int"
%feature("docstring") HTTPResultData::RxByteCountRateGet "The bytes received over the receive duration.\n\n:rtype: DataRate"
%feature("docstring") HTTPResultData::RxByteCountTotalGet "HTTP bytes received, headers and payload.\n\n:rtype: int"
%feature("docstring") HTTPResultData::TxByteCountHeaderGet "HTTP header bytes sent.\n\n:rtype: int"
%feature("docstring") HTTPResultData::TxByteCountPayloadGet "HTTP payload bytes sent.\n\n:rtype: int"
%feature("docstring") HTTPResultData::TxByteCountRateGet "The bytes sent over the transmit duration.\n\n:rtype: DataRate"
%feature("docstring") HTTPResultData::TxByteCountTotalGet "HTTP bytes sent, headers and payload.\n\n:rtype: int"
%feature("docstring") HTTPResultData::TxTimestampFirstGet "Time of the first packet sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") HTTPResultData::TxTimestampLastGet "Time of the last packet sent, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") HTTPResultData::RxTimestampFirstGet "Time of the first packet received, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") HTTPResultData::RxTimestampLastGet "Time of the last packet received, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") HTTPResultData::LatencyMinimumGet "The smallest latency in nanoseconds, or the default when the server reported none.\n\n:param defaultValue: the value to return without the counter\n:type defaultValue: int\n\n:rtype: int"
%feature("docstring") HTTPResultData::LatencyMaximumGet "The largest latency in nanoseconds, or the default when the server reported none.\n\n:param defaultValue: the value to return without the counter\n:type defaultValue: int\n\n:rtype: int"
%feature("docstring") HTTPResultData::LatencyAverageGet "The average latency in nanoseconds, or the default when the server reported none.\n\n:param defaultValue: the value to return without the counter\n:type defaultValue: int\n\n:rtype: int"
%feature("docstring") HTTPResultData::JitterGet "The jitter in nanoseconds, or the default when the server reported none.\n\n:param defaultValue: the value to return without the counter\n:type defaultValue: int\n\n:rtype: int"
%feature("docstring") HTTPResultData::IntervalDurationGet "The duration the counters cover, in nanoseconds.\n\n:rtype: int"
%feature("docstring") HTTPResultData::TimestampGet "Time the counters were taken, in nanoseconds since the epoch.\n\n:rtype: int"

class HTTPResultData : public AbstractObject {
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
};

}  // namespace API
