// The information on one HTTP session, of a client or of a server, owned by the client or server
// that made it; scripts never create or delete it.

%{
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPSessionInfo.h"
#include "tcp/TCPSessionInfo.h"
%}

// Not for scripts: the role's text (the attribute's) and the release of the server object,
// which the owner's release does.
%ignore API::HTTPSessionInfo::ConvertRoleToString;
%ignore API::HTTPSessionInfo::Destroy;
%zeph_header("http/HTTPSessionInfo.h")
