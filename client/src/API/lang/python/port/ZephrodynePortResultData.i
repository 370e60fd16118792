// One sample of a port's result history, owned by the history.

%{
#include "port/ZephrodynePortResultData.h"
%}

namespace API {

class ZephrodynePortResultData : public AbstractObject {
public:
    ZephrodynePortResultRxData* RxUnicastGet();
    ZephrodynePortResultRxData* RxBroadcastGet();
    ZephrodynePortResultRxData* RxAllGet();
    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;
};

}  // namespace API
