// One receive class (unicast, broadcast or all frames) of a port's counters, owned by the
// snapshot or the history sample that holds it. A counter that the server did not report raises
// DomainError.

%{
#include "port/ZephrodynePortResultRxData.h"
%}

namespace API {

%feature("docstring") ZephrodynePortResultRxData "The counters of one receive class of a traffic port: unicast, broadcast or all frames."
%feature("docstring") ZephrodynePortResultRxData::TimestampFirstGet "Time of the first counted frame, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::TimestampLastGet "Time of the last counted frame, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::TimestampGet "Time of the sample, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::PacketCountGet "Frames received.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::ByteCountGet "Bytes received.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::ByteCountWithCRCGet "Bytes received, with 4 bytes of frame check sequence per frame.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::FramesizeMinimumGet "Size of the smallest frame received, in bytes.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::FramesizeMaximumGet "Size of the largest frame received, in bytes.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::IntervalDurationGet "Duration of the sample, in nanoseconds.\n\n:rtype: int"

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

%feature("docstring") ConvertCounterType "The name of a receive class: RxBroadcast, RxUnicast or RxAll; UNKNOWN for any other value.\n\n:param type: a ``ZephrodynePortResultRxData_CounterType_`` constant\n:type type: int\n:rtype: str"
std::string ConvertCounterType(ZephrodynePortResultRxData::CounterType type);

}  // namespace API
