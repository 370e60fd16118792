// The receive counters of a traffic port as of its last refresh, owned by the port.

%{
#include "port/ZephrodynePortResultSnapshot.h"
%}

namespace API {

%feature("docstring") ZephrodynePortResultSnapshot "The receive counters of a traffic port as of its last refresh."
%feature("docstring") ZephrodynePortResultSnapshot::Clear "Drops the counters until the next refresh; sends nothing."
%feature("docstring") ZephrodynePortResultSnapshot::RxUnicastGet "The unicast counters.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultSnapshot::RxBroadcastGet "The broadcast counters.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultSnapshot::RxAllGet "The counters of all frames.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultSnapshot::TimestampGet "Time of the counters, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultSnapshot::IntervalDurationGet "Duration the counters cover, in nanoseconds.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch; 0 after Clear.\n\n:rtype: int"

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
