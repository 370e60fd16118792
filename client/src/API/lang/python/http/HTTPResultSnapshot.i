// The cumulative HTTP counters of one HTTP session as of its last refresh, owned by the session
// information. A counter that the server did not report raises DomainError. Rates come back as new DataRate objects that the script owns.

%{
#include "http/HTTPResultSnapshot.h"
%}

%zeph_result_begin(HTTPResultSnapshot, AbstractRefreshableResult)
%zeph_http_readings
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_ON_REQUEST)
%zeph_result_end
