// The usable interfaces of a traffic server, on which traffic ports are created. They belong to
// their physical interface.

%{
#include "session/ZephrodyneInterface.h"
#include "capture/InterfaceMonitor.h"
#include "capture/PacketDump.h"
%}

%zeph_header("session/ZephrodyneInterface.h")
