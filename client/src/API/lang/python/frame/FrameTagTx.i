// The transmit tags of a frame, made on first request and owned by the frame.

%{
#include "frame/FrameTagTx.h"
%}

// Not for scripts: the packet forms of format and metrics.
%ignore API::FrameTagTx::GetFormat;
%ignore API::FrameTagTx::GetMetrics;
%zeph_header("frame/FrameTagTx.h")
