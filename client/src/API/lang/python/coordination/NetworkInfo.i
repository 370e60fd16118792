// The network information of an endpoint agent: its interfaces and addresses, and the SSID of its
// Wi-Fi connection. Owned by the agent's device information.

%{
#include "coordination/NetworkInfo.h"
#include "coordination/NetworkInterface.h"
%}

%zeph_header("coordination/NetworkInfo.h")
