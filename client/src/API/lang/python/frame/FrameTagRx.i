// The receive view of a tag analyser's tag, made on first request and owned by the analyser.

%{
#include "frame/FrameTagRx.h"
%}

// Not for scripts: the packet forms, and the analyser it forwards to.
%ignore API::FrameTagRx::GetFormat;
%ignore API::FrameTagRx::GetMetrics;
%ignore API::FrameTagRx::SetFormat;
%ignore API::FrameTagRx::GetFormatFromString;
%ignore API::FrameTagRx::GetZephrodyneTaggedRx;
%zeph_header("frame/FrameTagRx.h")
