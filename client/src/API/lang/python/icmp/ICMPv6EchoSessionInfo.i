// The counters of an ICMPv6 echo session as of its last refresh, owned by the session. Getters
// send nothing; AbstractObject_Refresh (or the root's ResultsRefresh) reads them again.

%{
#include "icmp/ICMPv6EchoSessionInfo.h"
%}

%zeph_echo_session_info(ICMPv6EchoSessionInfo)
