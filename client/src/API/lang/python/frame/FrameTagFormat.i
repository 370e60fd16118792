// The kind and format of a frame tag, as a fixed value that the tag hands out and owns.

%{
#include "frame/FrameTagFormat.h"
%}

// Not for scripts: the packet form of the format.
%ignore API::FrameTagFormat::GetPacketTagFormat;
%zeph_header("frame/FrameTagFormat.h")
