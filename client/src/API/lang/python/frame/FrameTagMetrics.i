// The length and alignment of a frame tag, as a fixed value that the tag hands out and owns.

%{
#include "frame/FrameTagMetrics.h"
%}

namespace API {

class FrameTag;

%feature("docstring") FrameTagMetrics "The length and alignment of a frame tag as the tag reported them when it made this object."
%feature("docstring") FrameTagMetrics::LengthGet "The number of bytes of the frame that the tag overwrites.\n\n:rtype: int"
%feature("docstring") FrameTagMetrics::AlignmentGet "The tag starts at a multiple of this many bytes; 1: anywhere.\n\n:rtype: int"
%feature("docstring") FrameTagMetrics::FrameTagGet "Private: the tag that made this object.\n\n:rtype: FrameTag"

class FrameTagMetrics : public AbstractObject {
public:
    unsigned int LengthGet() const;
    unsigned int AlignmentGet() const;
    FrameTag* FrameTagGet();
};

}  // namespace API
