// A traffic server below the root: its interface tree, its ports, its users, its clock and its
// description.

%{
#include "session/ZephrodyneServer.h"
#include "capture/InterfaceMonitor.h"
#include "capture/PacketDump.h"
%}

// Not for scripts: the link by which schedules and children reach the server, its host and
// its error mapping.
%ignore API::ZephrodyneServer::Above;
%ignore API::ZephrodyneServer::HandleError;
%ignore API::ZephrodyneServer::HostGet;
%ignore API::ZephrodyneServer::SchedulesStart;
%ignore API::ZephrodyneServer::SchedulesStop;
%ignore API::ZephrodyneServer::trafficServerGet;
%zeph_header("session/ZephrodyneServer.h")
