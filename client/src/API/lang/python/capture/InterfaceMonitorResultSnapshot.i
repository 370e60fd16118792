// The counters of an interface monitor as of the last refresh, owned by the monitor.

%{
#include "capture/InterfaceMonitorResultSnapshot.h"
%}

namespace API {

%feature("docstring") InterfaceMonitorResultSnapshot "The counters of an interface monitor as of the last refresh; a counter the server did not report reads 0."
%feature("docstring") InterfaceMonitorResultSnapshot::TimestampGet "Time of the counters, in nanoseconds.\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultSnapshot::IntervalDurationGet "The sampling interval, in nanoseconds.\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds; 0 after a clear.\n\n:rtype: int"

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
