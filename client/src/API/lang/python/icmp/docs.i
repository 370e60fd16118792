// The docstrings of the icmp classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_ClearsSessionCountersServer "Clears the session's counters on the server."
%enddef

namespace API {

// ICMPEchoSession.i
%feature("docstring") ICMPEchoSession "An ICMP echo session: echo requests from the port to one destination, once or in a loop."
%feature("docstring") ICMPEchoSession::RemoteAddressSet "Sets the destination; ``ConfigError`` unless it is an IPv4 address.\n\n:param address: the destination's IPv4 address\n:type address: str"
%feature("docstring") ICMPEchoSession::TtlSet "Sets the time to live of the requests.\n\n:param ttl: the TTL\n:type ttl: int"
%feature("docstring") ICMPEchoSession::TtlGet "The time to live of the requests (255 unless set).\n\n:rtype: int"
%feature("docstring") ICMPEchoSession::TypeOfServiceSet "Sets the type-of-service byte of the requests.\n\n:param tos: the type of service\n:type tos: int"
%feature("docstring") ICMPEchoSession::TypeOfServiceGet "The type-of-service byte of the requests (0 unless set).\n\n:rtype: int"
%feature("docstring") ICMPEchoSession::EchoStatsClear ZEPH_DOC_ClearsSessionCountersServer

// ICMPEchoSessionInfo.i
%feature("docstring") ICMPEchoSessionInfo "The counters of an ICMP echo session as of its last refresh."

// ICMPProtocol.i
%feature("docstring") ICMPProtocol "The ICMP echo (ping) sessions of a port's IPv4 layer."

// ICMPv6EchoSession.i
%feature("docstring") ICMPv6EchoSession "An ICMPv6 echo session: echo requests from the port to one destination, once or in a loop."
%feature("docstring") ICMPv6EchoSession::RemoteAddressSet "Sets the destination; ``ConfigError`` unless it is an IPv6 address.\n\n:param address: the destination's IPv6 address\n:type address: str"
%feature("docstring") ICMPv6EchoSession::EchoStatisticsClear ZEPH_DOC_ClearsSessionCountersServer
%feature("docstring") ICMPv6EchoSession::HopLimitSet "Sets the hop limit of the requests.\n\n:param hopLimit: the hop limit\n:type hopLimit: int"
%feature("docstring") ICMPv6EchoSession::HopLimitGet "The hop limit of the requests (128 unless set).\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSession::TrafficClassSet "Sets the traffic class of the requests.\n\n:param trafficClass: the traffic class\n:type trafficClass: int"
%feature("docstring") ICMPv6EchoSession::TrafficClassGet "The traffic class of the requests (0 unless set).\n\n:rtype: int"

// ICMPv6EchoSessionInfo.i
%feature("docstring") ICMPv6EchoSessionInfo "The counters of an ICMPv6 echo session as of its last refresh."

// ICMPv6Protocol.i
%feature("docstring") ICMPv6Protocol "The ICMPv6 echo (ping) sessions of a port's IPv6 layer."

}  // namespace API
