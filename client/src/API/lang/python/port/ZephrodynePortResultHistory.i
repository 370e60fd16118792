// The sampled receive counters of a traffic port, owned by the port; the samples are owned by
// the history.

%{
#include "port/ZephrodynePortResultHistory.h"
%}

// The sampling settings are documented with the class: they are not cached like those of the
// frame-level and session histories.
%zeph_history_typemaps(API::ZephrodynePortResultData)
%zeph_result_begin(ZephrodynePortResultHistory, AbstractRefreshableResult)
%zeph_sample_lists(ZephrodynePortResultData, size_t)
%zeph_sampling_settings
%zeph_result_end
%clear long long timestamp;
