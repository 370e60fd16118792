// The frame tag vocabulary: the kinds of tag and the formats of each kind, as module constants.

%{
#include "frame/FrameTagConversions.h"
%}

namespace API {

enum class FrameTagType : int { TimeStamp = 0, SequenceNumber = 1 };
enum class TimeStampFormat : int { Microseconds = 0, Microseconds_CRC = 1, TenNanoseconds = 2 };
enum class SequenceNumberFormat : int { SequenceNumber_0 = 0, SequenceNumber_0_CRC = 1 };

}  // namespace API
