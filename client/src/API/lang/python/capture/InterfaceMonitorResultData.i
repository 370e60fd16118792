// One sample of an interface monitor's history, owned by the history.

%{
#include "capture/InterfaceMonitorResultData.h"
%}

namespace API {

class InterfaceMonitorResultData : public AbstractObject {
public:
    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;
    int64_t RxPacketCountGet() const;
    int64_t RxByteCountGet() const;
    int64_t RxTimestampFirstGet() const;
    int64_t RxTimestampLastGet() const;
    int RxFramesizeMinimumGet() const;
    int RxFramesizeMaximumGet() const;
    int64_t TxPacketCountGet() const;
    int64_t TxByteCountGet() const;
    int64_t TxTimestampFirstGet() const;
    int64_t TxTimestampLastGet() const;
    int TxFramesizeMinimumGet() const;
    int TxFramesizeMaximumGet() const;
};

}  // namespace API
