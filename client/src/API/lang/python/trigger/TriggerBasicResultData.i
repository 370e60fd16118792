// One sample of a basic trigger's history, owned by the history.

%{
#include "trigger/TriggerBasicResultData.h"
%}

namespace API {

class TriggerBasicResultData : public AbstractObject {
public:
    ResultDataType TypeGet() const;
    int64_t TimestampGet() const;
    int64_t TimestampFirstGet() const;
    int64_t TimestampLastGet() const;
    int64_t PacketCountGet() const;
    int64_t ByteCountGet() const;
    int FramesizeMaximumGet() const;
    int FramesizeMinimumGet() const;
    int64_t IntervalDurationGet() const;
};

}  // namespace API
