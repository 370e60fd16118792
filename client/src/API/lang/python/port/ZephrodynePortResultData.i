// One sample of a port's result history, owned by the history.

%{
#include "port/ZephrodynePortResultData.h"
%}

// Not for scripts: the history's merge and the sample's kind (which list holds it says it).
%ignore API::ZephrodynePortResultData::UpdateCounters;
%ignore API::ZephrodynePortResultData::TypeGet;
%zeph_header("port/ZephrodynePortResultData.h")
