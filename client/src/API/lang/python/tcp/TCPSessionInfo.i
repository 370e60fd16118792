// The TCP side of one HTTP session, owned by the session information; scripts get it from
// HTTPSessionInfo.TcpSessionInfoGet and never create or delete it.

%{
#include "tcp/TCPResultHistory.h"
#include "tcp/TCPResultSnapshot.h"
#include "tcp/TCPSessionInfo.h"
%}

%zeph_header("tcp/TCPSessionInfo.h")
