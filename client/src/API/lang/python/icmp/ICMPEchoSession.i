// ICMP echo sessions on a port's IPv4 layer, owned by their protocol. Settings are cached:
// getters send nothing.

%{
#include "icmp/ICMPEchoSession.h"
#include "icmp/ICMPEchoSessionInfo.h"
%}

typedef int int32_t;

namespace API {

class ICMPEchoSessionInfo;

%feature("docstring") ICMPEchoSession "An ICMP echo session: echo requests from the port to one destination, once or in a loop."
%feature("docstring") ICMPEchoSession::RemoteAddressSet "Sets the destination; ``ConfigError`` unless it is an IPv4 address.\n\n:param address: the destination's IPv4 address\n:type address: str"
%feature("docstring") ICMPEchoSession::RemoteAddressGet "The destination as it was set; empty before.\n\n:rtype: str"
%feature("docstring") ICMPEchoSession::TtlSet "Sets the time to live of the requests.\n\n:param ttl: the TTL\n:type ttl: int"
%feature("docstring") ICMPEchoSession::TtlGet "The time to live of the requests (255 unless set).\n\n:rtype: int"
%feature("docstring") ICMPEchoSession::TypeOfServiceSet "Sets the type-of-service byte of the requests.\n\n:param tos: the type of service\n:type tos: int"
%feature("docstring") ICMPEchoSession::TypeOfServiceGet "The type-of-service byte of the requests (0 unless set).\n\n:rtype: int"
%feature("docstring") ICMPEchoSession::IdentifierGet "The session's echo identifier.\n\n:rtype: int"
%feature("docstring") ICMPEchoSession::DataSizeSet "Sets the payload size of the requests.\n\n:param size: bytes\n:type size: int"
%feature("docstring") ICMPEchoSession::DataSizeGet "The payload size of the requests (56 unless set).\n\n:rtype: int"
%feature("docstring") ICMPEchoSession::EchoRequestSend "Sends one echo request."
%feature("docstring") ICMPEchoSession::EchoStatsClear "Clears the session's counters on the server."
%feature("docstring") ICMPEchoSession::EchoLoopIntervalSet "Sets the time between the requests of a loop.\n\n:param interval: nanoseconds\n:type interval: int"
%feature("docstring") ICMPEchoSession::EchoLoopIntervalGet "The time between the requests of a loop, in nanoseconds (1 s unless set).\n\n:rtype: int"
%feature("docstring") ICMPEchoSession::EchoLoopCountSet "Sets the number of requests of a loop.\n\n:param count: the number of requests\n:type count: int"
%feature("docstring") ICMPEchoSession::EchoLoopCountGet "The number of requests of a loop (2**63 - 1 unless set).\n\n:rtype: int"
%feature("docstring") ICMPEchoSession::EchoLoopStart "Starts the loop of echo requests."
%feature("docstring") ICMPEchoSession::EchoLoopStop "Stops the loop of echo requests."
%feature("docstring") ICMPEchoSession::SessionInfoGet "The session's counters; made and read on first use, then the same object.\n\n:rtype: ICMPEchoSessionInfo"

class ICMPEchoSession : public AbstractObject {
public:
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void TtlSet(int32_t ttl);
    int32_t TtlGet() const;
    void TypeOfServiceSet(int32_t tos) const;
    int32_t TypeOfServiceGet() const;
    int32_t IdentifierGet() const;
    void DataSizeSet(int32_t size);
    int32_t DataSizeGet() const;
    void EchoRequestSend();
    void EchoStatsClear();
    void EchoLoopIntervalSet(int64_t interval);
    int64_t EchoLoopIntervalGet() const;
    void EchoLoopCountSet(int64_t count);
    int64_t EchoLoopCountGet() const;
    void EchoLoopStart();
    void EchoLoopStop();
    ICMPEchoSessionInfo* SessionInfoGet();
};

}  // namespace API
