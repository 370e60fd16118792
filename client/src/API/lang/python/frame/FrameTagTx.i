// The transmit tags of a frame, made on first request and owned by the frame.

%{
#include "frame/FrameTagTx.h"
%}

namespace API {

%feature("docstring") FrameTagTx "The time or sequence tag of a frame: whether the server writes it into the frame, and where."
%feature("docstring") FrameTagTx::PositionGet "The tag's position in bytes from the end of the frame; asked every time.\n\n:rtype: int"
%feature("docstring") FrameTagTx::PositionSet "Sets the tag's position in bytes from the end of the frame.\n\n:param position: 0 to 4294967295\n:type position: int"
%feature("docstring") FrameTagTx::Enable "Switches the tag on or off.\n\n:param enable: whether the server writes the tag\n:type enable: bool"
%feature("docstring") FrameTagTx::IsEnabled "Whether the tag is on, as last accepted by the server (off for a new tag).\n\n:rtype: bool"
%feature("docstring") FrameTagTx::PositionAutomaticSet "Lets the server place the tag itself again."

class FrameTagTx : public FrameTag {
public:
    FrameTag::frame_position_type PositionGet();
    void PositionSet(FrameTag::frame_position_type position);
    void Enable(bool enable);
    bool IsEnabled() const;
    void PositionAutomaticSet();
};

}  // namespace API
