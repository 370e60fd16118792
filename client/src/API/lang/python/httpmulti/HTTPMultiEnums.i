// The run states of the HTTP multi-client and multi-server as module constants, and the text of
// a multi-client status (there is no parser).

%{
#include "httpmulti/HTTPMultiEnums.h"
%}

// Not for scripts: the stream operators and the reader of the wire number.
%ignore API::operator<<(std::ostream&, HTTPMultiClientStatus);
%ignore API::operator<<(std::ostream&, HTTPMultiServerStatus);
%ignore API::HTTPMultiClientStatusFromWire;
%zeph_header("httpmulti/HTTPMultiEnums.h")
