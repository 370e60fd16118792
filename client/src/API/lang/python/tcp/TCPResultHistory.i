// The sampled TCP counters of one TCP session, owned by the TCP session information; the samples are owned by
// the history.

%{
#include "tcp/TCPResultHistory.h"
%}

%zeph_sampled_history(TCPResultHistory, TCPResultData, std::size_t)
