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
