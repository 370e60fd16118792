// The sampled counters of a basic latency analyser, owned by the analyser; the samples are owned by the history.

%{
#include "latency/LatencyBasicResultHistory.h"
%}

%zeph_sampled_history(LatencyBasicResultHistory, LatencyBasicResultData, std::size_t)
