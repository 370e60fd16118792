// The length and alignment of a frame tag, as a fixed value that the tag hands out and owns.

%{
#include "frame/FrameTagMetrics.h"
%}

namespace API {

class FrameTag;

class FrameTagMetrics : public AbstractObject {
public:
    unsigned int LengthGet() const;
    unsigned int AlignmentGet() const;
    FrameTag* FrameTagGet();
};

}  // namespace API
