// The samples of an interface monitor, owned by the monitor; the samples are owned by the
// history.

%{
#include "capture/InterfaceMonitorResultHistory.h"
%}

// The sampling settings are documented with the class: they are not cached like those of the
// frame-level and session histories.
%zeph_history_typemaps(API::InterfaceMonitorResultData)
%zeph_result_begin(InterfaceMonitorResultHistory, AbstractRefreshableResult)
%zeph_sample_lists(InterfaceMonitorResultData, size_t)
%zeph_sampling_settings
%zeph_result_end
%clear long long timestamp;
