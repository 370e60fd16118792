// The receive view of a tag analyser's tag, made on first request and owned by the analyser.

%{
#include "frame/FrameTagRx.h"
%}

namespace API {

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
