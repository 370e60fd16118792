// The sampled counters of a transmit stream, owned by the stream; the samples are owned by the history.

%{
#include "stream/StreamResultHistory.h"
%}

%zeph_sampled_history(StreamResultHistory, StreamResultData, size_t)
