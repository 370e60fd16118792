// The counters of an ICMP echo session as of its last refresh, owned by the session. Getters
// send nothing; AbstractObject_Refresh (or the root's ResultsRefresh) reads them again.

%{
#include "icmp/ICMPEchoSessionInfo.h"
%}

%zeph_echo_session_info(ICMPEchoSessionInfo)
