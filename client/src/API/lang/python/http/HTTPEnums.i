// The request vocabulary of the HTTP classes as module constants: methods, statuses and request
// types (scripts pass and receive them as integers).

%{
#include "http/HTTPEnums.h"
%}

// Not for scripts: the stream operators and the readers of the wire numbers.
%ignore API::operator<<(std::ostream&, HTTPRequestMethod);
%ignore API::operator<<(std::ostream&, HTTPRequestStatus);
%ignore API::operator<<(std::ostream&, HTTPRequestType);
%ignore API::HTTPRequestStatusFromWire;
%ignore API::HTTPRequestTypeFromWire;
%zeph_header("http/HTTPEnums.h")
