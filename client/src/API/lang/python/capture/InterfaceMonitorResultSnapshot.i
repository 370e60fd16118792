// The counters of an interface monitor as of the last refresh, owned by the monitor.

%{
#include "capture/InterfaceMonitorResultSnapshot.h"
%}

namespace API {

class InterfaceMonitorResultSnapshot : public AbstractRefreshableResult {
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
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
