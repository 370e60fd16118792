// The receive counters of a traffic port as of its last refresh, owned by the port.

%{
#include "port/ZephrodynePortResultSnapshot.h"
%}

namespace API {

class ZephrodynePortResultSnapshot : public AbstractRefreshableResult {
public:
    void Clear();
    ZephrodynePortResultRxData* RxUnicastGet();
    ZephrodynePortResultRxData* RxBroadcastGet();
    ZephrodynePortResultRxData* RxAllGet();
    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
