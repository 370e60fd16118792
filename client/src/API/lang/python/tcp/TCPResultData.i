// One sample of a TCP session's result history, owned by the history (a sample dropped by Clear
// or a new sampling interval is gone). A counter that the server did not report raises DomainError.

%{
#include "tcp/TCPResultData.h"
%}

%zeph_result_begin(TCPResultData, AbstractObject)
%zeph_tcp_readings
%zeph_result_end
