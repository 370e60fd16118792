// The base of PPP's network control protocols. It has no functions of its own. Its deletion
// function refuses every object: IPv4CP and IPv6CP objects belong to their PPP object.

%{
#include "access/PPPNetworkControlProtocol.h"
%}

// Scripts see the deletion function, which refuses.
%rename("%s") API::PPPNetworkControlProtocol::~PPPNetworkControlProtocol;
%zeph_header("access/PPPNetworkControlProtocol.h")
