// One sample of a port's result history, owned by the history.

%{
#include "port/ZephrodynePortResultData.h"
%}

namespace API {

%feature("docstring") ZephrodynePortResultData "One sample of a traffic port's result history: its unicast, broadcast and all-frames counters."
%feature("docstring") ZephrodynePortResultData::RxUnicastGet "The sample's unicast counters.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultData::RxBroadcastGet "The sample's broadcast counters.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultData::RxAllGet "The sample's counters of all frames.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultData::TimestampGet "Time of the sample, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultData::IntervalDurationGet "Duration of the sample, in nanoseconds.\n\n:rtype: int"

class ZephrodynePortResultData : public AbstractObject {
public:
    ZephrodynePortResultRxData* RxUnicastGet();
    ZephrodynePortResultRxData* RxBroadcastGet();
    ZephrodynePortResultRxData* RxAllGet();
    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;
};

}  // namespace API
