// The state of a PPPoE session: its constants and their texts.

%{
#include "access/PPPoEStatus.h"
%}

%ignore API::operator<<(std::ostream&, PPPoEStatus);
%zeph_header("access/PPPoEStatus.h")
