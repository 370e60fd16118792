// The ICMP echo protocol of a port's IPv4 configuration. Scripts get it from the configuration
// (IPv4Configuration_ProtocolIcmpGet) and never create or delete it; the sessions it makes stay
// owned by it, and SessionGet returns a new list of them that the script owns.

%{
#include "icmp/ICMPProtocol.h"
#include "icmp/ICMPEchoSession.h"
%}

// The identifier's messages name it a 32-bit integer.
typedef int int32_t;

%zeph_echo_protocol(ICMPProtocol, ICMPEchoSession)
