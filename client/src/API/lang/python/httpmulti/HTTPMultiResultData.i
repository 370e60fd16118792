// One sample of the aggregate counters of an HTTP multi-client or multi-server, owned by the
// history (a sample dropped by Clear is gone). A counter that the server did not report raises
// DomainError. Rates come back as new DataRate objects that the script owns.

%{
#include "httpmulti/HTTPMultiResultData.h"
%}

%zeph_result_begin(HTTPMultiResultData, AbstractObject)
%zeph_multi_counters
%zeph_result_end
