// The cumulative aggregate counters of an HTTP multi-client or multi-server as of its last
// refresh, owned by the multi-client or multi-server. A counter that the server did not report
// raises DomainError. Rates come back as new DataRate objects that the script owns.

%{
#include "httpmulti/HTTPMultiResultSnapshot.h"
%}

%zeph_result_begin(HTTPMultiResultSnapshot, AbstractRefreshableResult)
%zeph_multi_counters
    int64_t RefreshTimestampGet() const;
%zeph_result_end
