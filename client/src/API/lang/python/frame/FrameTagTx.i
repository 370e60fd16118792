// The transmit tags of a frame, made on first request and owned by the frame.

%{
#include "frame/FrameTagTx.h"
%}

namespace API {

class FrameTagTx : public FrameTag {
public:
    FrameTag::frame_position_type PositionGet();
    void PositionSet(FrameTag::frame_position_type position);
    void Enable(bool enable);
    bool IsEnabled() const;
    void PositionAutomaticSet();
};

}  // namespace API
