// The sampled counters of an out-of-sequence analyser, owned by the analyser; the samples are owned by the history.

%{
#include "trigger/OutOfSequenceResultHistory.h"
%}

%zeph_sampled_history(OutOfSequenceResultHistory, OutOfSequenceResultData, std::size_t)
