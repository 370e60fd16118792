// The cumulative TCP counters of one TCP session as of its last refresh, owned by the TCP session
// information. A counter that the server did not report raises DomainError.

%{
#include "tcp/TCPResultSnapshot.h"
%}

%zeph_result_begin(TCPResultSnapshot, AbstractRefreshableResult)
%zeph_tcp_readings
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_ON_REQUEST)
%zeph_result_end
