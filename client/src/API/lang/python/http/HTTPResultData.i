// One sample of an HTTP session's result history, owned by the history (a sample dropped by Clear
// or a new sampling interval is gone). A counter that the server did not report raises DomainError. Rates come back as new DataRate objects that the
// script owns.

%{
#include "http/HTTPResultData.h"
%}

%zeph_result_begin(HTTPResultData, AbstractObject)
%zeph_http_readings
%zeph_result_end
