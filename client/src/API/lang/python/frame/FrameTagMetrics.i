// The length and alignment of a frame tag, as a fixed value that the tag hands out and owns.

%{
#include "frame/FrameTagMetrics.h"
%}

// Not for scripts: the packet form of the metrics and the const twin of FrameTagGet.
%ignore API::FrameTagMetrics::GetPacketTagMetrics;
%ignore API::FrameTagMetrics::FrameTagGet() const;
%zeph_header("frame/FrameTagMetrics.h")
