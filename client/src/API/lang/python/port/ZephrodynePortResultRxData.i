// One receive class (unicast, broadcast or all frames) of a port's counters, owned by the
// snapshot or the history sample that holds it. A counter that the server did not report raises
// DomainError.

%{
#include "port/ZephrodynePortResultRxData.h"
%}

namespace API {

class ZephrodynePortResultRxData : public AbstractObject {
public:
    // Declared scoped for the binding, so that its constants carry the enumeration's name.
    enum class CounterType : int { RxBroadcast = 0, RxUnicast = 1, RxAll = 2 };

    int64_t TimestampFirstGet() const;
    int64_t TimestampLastGet() const;
    int64_t TimestampGet() const;
    int64_t PacketCountGet() const;
    int64_t ByteCountGet() const;
    int64_t ByteCountWithCRCGet() const;
    int FramesizeMinimumGet() const;
    int FramesizeMaximumGet() const;
    int64_t IntervalDurationGet() const;
};

std::string ConvertCounterType(ZephrodynePortResultRxData::CounterType type);

}  // namespace API
