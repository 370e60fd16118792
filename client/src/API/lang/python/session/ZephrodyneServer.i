// A traffic server below the root: its interface tree, its ports, its users, its clock and its
// description.

%{
#include "session/ZephrodyneServer.h"
#include "capture/InterfaceMonitor.h"
#include "capture/PacketDump.h"
%}

// The fast overload dispatch tries the one overload that takes as many arguments as given and
// names all overloads when that overload's conversion fails with a TypeError. A number that is
// out of range must fail the same way (NotImplementedError with the prototypes), so in overload
// sets the integer parameters named below report every failure as a TypeError.
%define %zeph_overload_integer(TYPE, NAME)
%typemap(in, noblock=1, fragment=SWIG_AsVal_frag(TYPE)) TYPE NAME (TYPE val, int ecode = 0) {
    ecode = SWIG_AsVal(TYPE)($input, &val);
    if (!SWIG_IsOK(ecode)) {
        %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
    }
    $1 = static_cast< $1_ltype >(val);
}
%enddef

// An index that is no 32-bit integer fits no overload.
%zeph_overload_integer(int, index)

// Not for scripts: the link by which schedules and children reach the server, its host and
// its error mapping.
%ignore API::ZephrodyneServer::Above;
%ignore API::ZephrodyneServer::HandleError;
%ignore API::ZephrodyneServer::HostGet;
%ignore API::ZephrodyneServer::SchedulesStart;
%ignore API::ZephrodyneServer::SchedulesStop;
%ignore API::ZephrodyneServer::trafficServerGet;
%zeph_header("session/ZephrodyneServer.h")

%clear int index;
