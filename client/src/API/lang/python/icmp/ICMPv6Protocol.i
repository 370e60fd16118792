// The ICMPv6 echo protocol of a port's IPv6 configuration. Scripts get it from the configuration
// (IPv6Configuration_ProtocolIcmpGet) and never create or delete it; the sessions it makes stay
// owned by it, and SessionGet returns a new list of them that the script owns.

%{
#include "icmp/ICMPv6Protocol.h"
#include "icmp/ICMPv6EchoSession.h"
%}

typedef int int32_t;

%zeph_echo_protocol(ICMPv6Protocol, ICMPv6EchoSession)
