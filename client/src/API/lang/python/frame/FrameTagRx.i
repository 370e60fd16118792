// The receive view of a tag analyser's tag, made on first request and owned by the analyser.

%{
#include "frame/FrameTagRx.h"
%}

namespace API {

%feature("docstring") FrameTagRx "The tag that a receive analyser looks for: its format, length and alignment, and position, each read from and set on the analyser."
%feature("docstring") FrameTagRx::PositionGet "The position in bytes from the end of the frame where the analyser looks for the tag; asked every time.\n\n:rtype: int"
%feature("docstring") FrameTagRx::PositionSet "Sets the position in bytes from the end of the frame where the analyser looks for the tag.\n\n:param position: 0 to 4294967295\n:type position: int"
%feature("docstring") FrameTagRx::FormatSet "Makes the analyser read the tag in the given format; sends nothing when it already does. Drops the kept metrics and format objects.\n\n:param format: a format of this tag's kind\n:type format: FrameTagFormat"
%feature("docstring") FrameTagRx::FormatSetFromString "Makes the analyser read the tag in the format the text names, such as 'SequenceNumber-0_CRC'. Drops the kept metrics and format objects.\n\n:param text: the name of a format of this tag's kind\n:type text: str"
%feature("docstring") FrameTagRx::FormatDefaultSet "Makes the analyser read the tag in the server's default format. Drops the kept metrics and format objects."
%feature("docstring") FrameTagRx::MetricsSet "Sets the tag's length and alignment on the analyser. Drops the kept metrics object.\n\n:param metrics: the length and alignment\n:type metrics: FrameTagMetrics"
%feature("docstring") FrameTagRx::MetricsDefaultSet "Sets the server's default length and alignment on the analyser. Drops the kept metrics object."
%feature("docstring") FrameTagRx::PositionDefaultSet "Sets the server's default position on the analyser."

class FrameTagRx : public FrameTag {
public:
    FrameTag::frame_position_type PositionGet();
    void PositionSet(FrameTag::frame_position_type position);
    void FormatSet(const FrameTagFormat& format);
    void FormatSetFromString(const std::string& text);
    void FormatDefaultSet();
    void MetricsSet(const FrameTagMetrics& metrics);
    void MetricsDefaultSet();
    void PositionDefaultSet();
};

}  // namespace API
