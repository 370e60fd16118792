// One sample of an interface monitor's history, owned by the history.

%{
#include "capture/InterfaceMonitorResultData.h"
%}

%zeph_result_begin(InterfaceMonitorResultData, AbstractObject)
%zeph_interface_monitor_readings
%zeph_result_end
