// One sample of an HTTP session's result history, owned by the history (a sample dropped by Clear
// or a new sampling interval is gone). A counter that the server did not report raises DomainError. Rates come back as new DataRate objects that the
// script owns.

%{
#include "http/HTTPResultData.h"
%}

namespace API {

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
