// The docstrings of the icmp classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_ICMPEchoSession_RemoteAddressGet "The destination as it was set; empty before.\n\n:rtype: str"
%enddef
%define ZEPH_DOC_ICMPEchoSession_IdentifierGet "The session's echo identifier.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_ICMPEchoSession_DataSizeSet "Sets the payload size of the requests.\n\n:param size: bytes\n:type size: int"
%enddef
%define ZEPH_DOC_ICMPEchoSession_DataSizeGet "The payload size of the requests (56 unless set).\n\n:rtype: int"
%enddef
%define ZEPH_DOC_ICMPEchoSession_EchoRequestSend "Sends one echo request."
%enddef
%define ZEPH_DOC_ICMPEchoSession_EchoStatsClear "Clears the session's counters on the server."
%enddef
%define ZEPH_DOC_ICMPEchoSession_EchoLoopIntervalSet "Sets the time between the requests of a loop.\n\n:param interval: nanoseconds\n:type interval: int"
%enddef
%define ZEPH_DOC_ICMPEchoSession_EchoLoopIntervalGet "The time between the requests of a loop, in nanoseconds (1 s unless set).\n\n:rtype: int"
%enddef
%define ZEPH_DOC_ICMPEchoSession_EchoLoopCountSet "Sets the number of requests of a loop.\n\n:param count: the number of requests\n:type count: int"
%enddef
%define ZEPH_DOC_ICMPEchoSession_EchoLoopCountGet "The number of requests of a loop (2**63 - 1 unless set).\n\n:rtype: int"
%enddef
%define ZEPH_DOC_ICMPEchoSession_EchoLoopStart "Starts the loop of echo requests."
%enddef
%define ZEPH_DOC_ICMPEchoSession_EchoLoopStop "Stops the loop of echo requests."
%enddef
%define ZEPH_DOC_ICMPEchoSessionInfo_TxEchoRequestsGet "Echo requests sent.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_ICMPEchoSessionInfo_TxEchoRepliesGet "Echo replies sent.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_ICMPEchoSessionInfo_RxEchoRequestsGet "Echo requests received.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_ICMPEchoSessionInfo_RxEchoRepliesGet "Echo replies received.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_ICMPEchoSessionInfo_RefreshTimestampGet "The server's time of the last cumulative reading, in nanoseconds since the epoch; 0 before one.\n\n:rtype: int"
%enddef

namespace API {

// ICMPEchoSession.i
%feature("docstring") ICMPEchoSession "An ICMP echo session: echo requests from the port to one destination, once or in a loop."
%feature("docstring") ICMPEchoSession::RemoteAddressSet "Sets the destination; ``ConfigError`` unless it is an IPv4 address.\n\n:param address: the destination's IPv4 address\n:type address: str"
%feature("docstring") ICMPEchoSession::RemoteAddressGet ZEPH_DOC_ICMPEchoSession_RemoteAddressGet
%feature("docstring") ICMPEchoSession::TtlSet "Sets the time to live of the requests.\n\n:param ttl: the TTL\n:type ttl: int"
%feature("docstring") ICMPEchoSession::TtlGet "The time to live of the requests (255 unless set).\n\n:rtype: int"
%feature("docstring") ICMPEchoSession::TypeOfServiceSet "Sets the type-of-service byte of the requests.\n\n:param tos: the type of service\n:type tos: int"
%feature("docstring") ICMPEchoSession::TypeOfServiceGet "The type-of-service byte of the requests (0 unless set).\n\n:rtype: int"
%feature("docstring") ICMPEchoSession::IdentifierGet ZEPH_DOC_ICMPEchoSession_IdentifierGet
%feature("docstring") ICMPEchoSession::DataSizeSet ZEPH_DOC_ICMPEchoSession_DataSizeSet
%feature("docstring") ICMPEchoSession::DataSizeGet ZEPH_DOC_ICMPEchoSession_DataSizeGet
%feature("docstring") ICMPEchoSession::EchoRequestSend ZEPH_DOC_ICMPEchoSession_EchoRequestSend
%feature("docstring") ICMPEchoSession::EchoStatsClear ZEPH_DOC_ICMPEchoSession_EchoStatsClear
%feature("docstring") ICMPEchoSession::EchoLoopIntervalSet ZEPH_DOC_ICMPEchoSession_EchoLoopIntervalSet
%feature("docstring") ICMPEchoSession::EchoLoopIntervalGet ZEPH_DOC_ICMPEchoSession_EchoLoopIntervalGet
%feature("docstring") ICMPEchoSession::EchoLoopCountSet ZEPH_DOC_ICMPEchoSession_EchoLoopCountSet
%feature("docstring") ICMPEchoSession::EchoLoopCountGet ZEPH_DOC_ICMPEchoSession_EchoLoopCountGet
%feature("docstring") ICMPEchoSession::EchoLoopStart ZEPH_DOC_ICMPEchoSession_EchoLoopStart
%feature("docstring") ICMPEchoSession::EchoLoopStop ZEPH_DOC_ICMPEchoSession_EchoLoopStop
%feature("docstring") ICMPEchoSession::SessionInfoGet "The session's counters; made and read on first use, then the same object.\n\n:rtype: ICMPEchoSessionInfo"

// ICMPEchoSessionInfo.i
%feature("docstring") ICMPEchoSessionInfo "The counters of an ICMP echo session as of its last refresh."
%feature("docstring") ICMPEchoSessionInfo::TxEchoRequestsGet ZEPH_DOC_ICMPEchoSessionInfo_TxEchoRequestsGet
%feature("docstring") ICMPEchoSessionInfo::TxEchoRepliesGet ZEPH_DOC_ICMPEchoSessionInfo_TxEchoRepliesGet
%feature("docstring") ICMPEchoSessionInfo::RxEchoRequestsGet ZEPH_DOC_ICMPEchoSessionInfo_RxEchoRequestsGet
%feature("docstring") ICMPEchoSessionInfo::RxEchoRepliesGet ZEPH_DOC_ICMPEchoSessionInfo_RxEchoRepliesGet
%feature("docstring") ICMPEchoSessionInfo::RefreshTimestampGet ZEPH_DOC_ICMPEchoSessionInfo_RefreshTimestampGet

// ICMPProtocol.i
%feature("docstring") ICMPProtocol "The ICMP echo (ping) sessions of a port's IPv4 layer."
%feature("docstring") ICMPProtocol::SessionAdd "Creates an echo session with the next echo identifier, or with the given one, sent unchecked.\n\n:param identifier: the echo identifier (optional)\n:type identifier: int\n:rtype: ICMPEchoSession"
%feature("docstring") ICMPProtocol::SessionGet "The echo sessions in the order they were made.\n\n:rtype: ICMPEchoSessionList"
%feature("docstring") ICMPProtocol::SessionDestroy "Destroys an echo session of this protocol; any other session is ignored.\n\n:param session: the session\n:type session: ICMPEchoSession"

// ICMPv6EchoSession.i
%feature("docstring") ICMPv6EchoSession "An ICMPv6 echo session: echo requests from the port to one destination, once or in a loop."
%feature("docstring") ICMPv6EchoSession::RemoteAddressSet "Sets the destination; ``ConfigError`` unless it is an IPv6 address.\n\n:param address: the destination's IPv6 address\n:type address: str"
%feature("docstring") ICMPv6EchoSession::RemoteAddressGet ZEPH_DOC_ICMPEchoSession_RemoteAddressGet
%feature("docstring") ICMPv6EchoSession::DataSizeSet ZEPH_DOC_ICMPEchoSession_DataSizeSet
%feature("docstring") ICMPv6EchoSession::DataSizeGet ZEPH_DOC_ICMPEchoSession_DataSizeGet
%feature("docstring") ICMPv6EchoSession::IdentifierGet ZEPH_DOC_ICMPEchoSession_IdentifierGet
%feature("docstring") ICMPv6EchoSession::EchoRequestSend ZEPH_DOC_ICMPEchoSession_EchoRequestSend
%feature("docstring") ICMPv6EchoSession::EchoStatisticsClear ZEPH_DOC_ICMPEchoSession_EchoStatsClear
%feature("docstring") ICMPv6EchoSession::EchoLoopIntervalSet ZEPH_DOC_ICMPEchoSession_EchoLoopIntervalSet
%feature("docstring") ICMPv6EchoSession::EchoLoopIntervalGet ZEPH_DOC_ICMPEchoSession_EchoLoopIntervalGet
%feature("docstring") ICMPv6EchoSession::EchoLoopCountSet ZEPH_DOC_ICMPEchoSession_EchoLoopCountSet
%feature("docstring") ICMPv6EchoSession::EchoLoopCountGet ZEPH_DOC_ICMPEchoSession_EchoLoopCountGet
%feature("docstring") ICMPv6EchoSession::EchoLoopStart ZEPH_DOC_ICMPEchoSession_EchoLoopStart
%feature("docstring") ICMPv6EchoSession::EchoLoopStop ZEPH_DOC_ICMPEchoSession_EchoLoopStop
%feature("docstring") ICMPv6EchoSession::HopLimitSet "Sets the hop limit of the requests.\n\n:param hopLimit: the hop limit\n:type hopLimit: int"
%feature("docstring") ICMPv6EchoSession::HopLimitGet "The hop limit of the requests (128 unless set).\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSession::TrafficClassSet "Sets the traffic class of the requests.\n\n:param trafficClass: the traffic class\n:type trafficClass: int"
%feature("docstring") ICMPv6EchoSession::TrafficClassGet "The traffic class of the requests (0 unless set).\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSession::SessionInfoGet "The session's counters; made and read on first use, then the same object.\n\n:rtype: ICMPv6EchoSessionInfo"

// ICMPv6EchoSessionInfo.i
%feature("docstring") ICMPv6EchoSessionInfo "The counters of an ICMPv6 echo session as of its last refresh."
%feature("docstring") ICMPv6EchoSessionInfo::TxEchoRequestsGet ZEPH_DOC_ICMPEchoSessionInfo_TxEchoRequestsGet
%feature("docstring") ICMPv6EchoSessionInfo::TxEchoRepliesGet ZEPH_DOC_ICMPEchoSessionInfo_TxEchoRepliesGet
%feature("docstring") ICMPv6EchoSessionInfo::RxEchoRequestsGet ZEPH_DOC_ICMPEchoSessionInfo_RxEchoRequestsGet
%feature("docstring") ICMPv6EchoSessionInfo::RxEchoRepliesGet ZEPH_DOC_ICMPEchoSessionInfo_RxEchoRepliesGet
%feature("docstring") ICMPv6EchoSessionInfo::RefreshTimestampGet ZEPH_DOC_ICMPEchoSessionInfo_RefreshTimestampGet

// ICMPv6Protocol.i
%feature("docstring") ICMPv6Protocol "The ICMPv6 echo (ping) sessions of a port's IPv6 layer."
%feature("docstring") ICMPv6Protocol::SessionAdd "Creates an echo session with the next echo identifier, or with the given one, sent unchecked.\n\n:param identifier: the echo identifier (optional)\n:type identifier: int\n:rtype: ICMPv6EchoSession"
%feature("docstring") ICMPv6Protocol::SessionGet "The echo sessions in the order they were made.\n\n:rtype: ICMPv6EchoSessionList"
%feature("docstring") ICMPv6Protocol::SessionDestroy "Destroys an echo session of this protocol; any other session is ignored.\n\n:param session: the session\n:type session: ICMPv6EchoSession"

}  // namespace API
