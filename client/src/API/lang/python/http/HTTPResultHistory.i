// The sampled HTTP counters of one HTTP session, owned by the HTTP session information; the samples are owned by
// the history.

%{
#include "http/HTTPResultHistory.h"
%}

%zeph_sampled_history(HTTPResultHistory, HTTPResultData, std::size_t)
