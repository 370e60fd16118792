// The description of a coordination server and of the connection to it; the texts of the common
// base (ServiceInfo_TypeGet, ...) serve it as well.

%{
#include "coordination/ConvalloServiceInfo.h"
%}

%zeph_header("coordination/ConvalloServiceInfo.h")
