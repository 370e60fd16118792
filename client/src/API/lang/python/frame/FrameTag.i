// Frame tags: a time stamp or a sequence number that the server writes into a frame. Their
// owners make and own them; the format and metrics objects belong to the tag.

%{
#include "frame/FrameTag.h"
#include "frame/FrameTagFormat.h"
#include "frame/FrameTagMetrics.h"
%}

namespace API {

class FrameTagFormat;
class FrameTagMetrics;

%feature("docstring") FrameTag "A frame tag: a time stamp or a sequence number in a frame."
%feature("docstring") FrameTag::TypeGet "The tag's kind: one of the ``FrameTagType_`` constants.\n\n:rtype: int"
%feature("docstring") FrameTag::FormatGet "The tag's format; asked on first use, then kept until FormatDestroy.\n\n:rtype: FrameTagFormat"
%feature("docstring") FrameTag::FormatStringGet "The text of the tag's format.\n\n:rtype: str"
%feature("docstring") FrameTag::MetricsGet "The tag's length and alignment; asked on first use, then kept until MetricsDestroy.\n\n:rtype: FrameTagMetrics"
%feature("docstring") FrameTag::PositionGet "The tag's position in bytes from the end of the frame; asked every time.\n\n:rtype: int"
%feature("docstring") FrameTag::PositionSet "Sets the tag's position in bytes from the end of the frame.\n\n:param position: 0 to 4294967295\n:type position: int"
%feature("docstring") FrameTag::FormatDestroy "Drops the kept format object; the next FormatGet asks again."
%feature("docstring") FrameTag::MetricsDestroy "Drops the kept metrics object; the next MetricsGet asks again."

class FrameTag : public AbstractObject {
public:
    typedef unsigned int frame_position_type;

    FrameTagType TypeGet() const;
    FrameTagFormat* FormatGet();
    std::string FormatStringGet();
    FrameTagMetrics* MetricsGet();
    virtual frame_position_type PositionGet();
    virtual void PositionSet(frame_position_type position);
    void FormatDestroy();
    void MetricsDestroy();
};

}  // namespace API
