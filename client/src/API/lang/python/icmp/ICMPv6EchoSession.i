// ICMPv6 echo sessions on a port's IPv6 layer, owned by their protocol. Settings are cached:
// getters send nothing.

%{
#include "icmp/ICMPv6EchoSession.h"
#include "icmp/ICMPv6EchoSessionInfo.h"
%}

typedef int int32_t;

namespace API {

class ICMPv6EchoSessionInfo;

%feature("docstring") ICMPv6EchoSession "An ICMPv6 echo session: echo requests from the port to one destination, once or in a loop."
%feature("docstring") ICMPv6EchoSession::RemoteAddressSet "Sets the destination; ``ConfigError`` unless it is an IPv6 address.\n\n:param address: the destination's IPv6 address\n:type address: str"
%feature("docstring") ICMPv6EchoSession::RemoteAddressGet "The destination as it was set; empty before.\n\n:rtype: str"
%feature("docstring") ICMPv6EchoSession::DataSizeSet "Sets the payload size of the requests.\n\n:param size: bytes\n:type size: int"
%feature("docstring") ICMPv6EchoSession::DataSizeGet "The payload size of the requests (56 unless set).\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSession::IdentifierGet "The session's echo identifier.\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSession::EchoRequestSend "Sends one echo request."
%feature("docstring") ICMPv6EchoSession::EchoStatisticsClear "Clears the session's counters on the server."
%feature("docstring") ICMPv6EchoSession::EchoLoopIntervalSet "Sets the time between the requests of a loop.\n\n:param interval: nanoseconds\n:type interval: int"
%feature("docstring") ICMPv6EchoSession::EchoLoopIntervalGet "The time between the requests of a loop, in nanoseconds (1 s unless set).\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSession::EchoLoopCountSet "Sets the number of requests of a loop.\n\n:param count: the number of requests\n:type count: int"
%feature("docstring") ICMPv6EchoSession::EchoLoopCountGet "The number of requests of a loop (2**63 - 1 unless set).\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSession::EchoLoopStart "Starts the loop of echo requests."
%feature("docstring") ICMPv6EchoSession::EchoLoopStop "Stops the loop of echo requests."
%feature("docstring") ICMPv6EchoSession::HopLimitSet "Sets the hop limit of the requests.\n\n:param hopLimit: the hop limit\n:type hopLimit: int"
%feature("docstring") ICMPv6EchoSession::HopLimitGet "The hop limit of the requests (128 unless set).\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSession::TrafficClassSet "Sets the traffic class of the requests.\n\n:param trafficClass: the traffic class\n:type trafficClass: int"
%feature("docstring") ICMPv6EchoSession::TrafficClassGet "The traffic class of the requests (0 unless set).\n\n:rtype: int"
%feature("docstring") ICMPv6EchoSession::SessionInfoGet "The session's counters; made and read on first use, then the same object.\n\n:rtype: ICMPv6EchoSessionInfo"

class ICMPv6EchoSession : public AbstractObject {
public:
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void DataSizeSet(int32_t size);
    int32_t DataSizeGet() const;
    int32_t IdentifierGet() const;
    void EchoRequestSend();
    void EchoStatisticsClear();
    void EchoLoopIntervalSet(int64_t interval);
    int64_t EchoLoopIntervalGet() const;
    void EchoLoopCountSet(int64_t count);
    int64_t EchoLoopCountGet() const;
    void EchoLoopStart();
    void EchoLoopStop();
    void HopLimitSet(int32_t hopLimit);
    int32_t HopLimitGet() const;
    void TrafficClassSet(int32_t trafficClass);
    int32_t TrafficClassGet() const;
    ICMPv6EchoSessionInfo* SessionInfoGet();
};

}  // namespace API
