// The PPPoE clients of a traffic port. A client belongs to its port; scripts get clients from
// the port (Layer25PPPoEAdd, Layer25PPPoEGet) and never create or delete them.

%{
#include "access/PPPoEClient.h"
#include "access/PPPProtocol.h"
#include "session/ZephrodyneServer.h"
%}

%zeph_header("access/PPPoEClient.h")
