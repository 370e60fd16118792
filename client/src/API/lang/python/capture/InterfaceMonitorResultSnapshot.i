// The counters of an interface monitor as of the last refresh, owned by the monitor.

%{
#include "capture/InterfaceMonitorResultSnapshot.h"
%}

%zeph_result_begin(InterfaceMonitorResultSnapshot, AbstractRefreshableResult)
%zeph_interface_monitor_readings
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_CLEARED_BY_OWNER)
%zeph_result_end
