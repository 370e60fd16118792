// The sampled counters of one frame of a transmit stream, owned by the frame; the samples are owned by the history.

%{
#include "frame/FrameResultHistory.h"
%}

%zeph_sampled_history(FrameResultHistory, FrameResultData, size_t)
