// HTTP clients of endpoint agents: one HTTP request each that the agent's device sends during its
// scenario. A script gets one from its agent (Ambrovant_ProtocolHttpClientAdd,
// Ambrovant_ProtocolHttpClientGet) and removes it there; the session information and results it
// hands out stay owned by the client.

%{
#include "http/HTTPClientMobile.h"
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPSessionInfo.h"
%}

namespace API {

class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;

%feature("docstring") HTTPClientMobile "One HTTP request that an endpoint agent sends to an HTTP server during its scenario."
%feature("docstring") HTTPClientMobile::RequestStatusGet "The request's status, asked from the server: one of the ``HTTPRequestStatus_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::ErrorMessageGet "Always the empty text.\n\n:rtype: str"
%feature("docstring") HTTPClientMobile::RequestSizeSet "Bounds the request by a size.\n\n:param bytes: the size\n:type bytes: int"
%feature("docstring") HTTPClientMobile::RequestSizeGet "The request size in bytes; 0 for a duration request.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::RequestDurationSet "Bounds the request by a duration.\n\n:param nanoseconds: the duration\n:type nanoseconds: int"
%feature("docstring") HTTPClientMobile::RequestDurationGet "The request duration in nanoseconds; 0 for a size request.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::LocalPortSet "Sets the TCP source port; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPClientMobile::LocalPortGet "The TCP source port, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::RemoteAddressSet "Sets the HTTP server's address.\n\n:param address: the address\n:type address: str"
%feature("docstring") HTTPClientMobile::RemoteAddressGet "The HTTP server's address; asked from the server until it is known.\n\n:rtype: str"
%feature("docstring") HTTPClientMobile::RemotePortSet "Sets the HTTP server's TCP port; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPClientMobile::RemotePortGet "The HTTP server's TCP port; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::HttpSessionInfoGet "The session information; made on first use, then the same object.\n\n:rtype: HTTPSessionInfo"
%feature("docstring") HTTPClientMobile::HttpSessionInfoDestroy "Releases the session information; the next HttpSessionInfoGet makes a new one."
%feature("docstring") HTTPClientMobile::RequestInitialTimeToWaitGet "The wait before the request in nanoseconds (0 for a new client).\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::RequestInitialTimeToWaitSet "Sets the wait before the request.\n\n:param nanoseconds: the wait\n:type nanoseconds: int"
%feature("docstring") HTTPClientMobile::HttpMethodSet "Sets the request's method, as an ``HTTPRequestMethod_`` constant or as text in any case.\n\n:param method: the method\n:type method: int or str"
%feature("docstring") HTTPClientMobile::HttpMethodGet "The request's method (GET for a new client): one of the ``HTTPRequestMethod_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::LatencyEnable "Switches latency measurement on (the default) or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClientMobile::RequestRateLimitSet "Limits the request's rate; 0 is no limit.\n\n:param bytesPerSecond: bytes per second\n:type bytesPerSecond: int"
%feature("docstring") HTTPClientMobile::RequestRateLimitGet "The request's rate limit in bytes per second; 0 is no limit.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::RestartIsEnabled "Whether the agent restarts the session when its connection fails.\n\n:rtype: bool"
%feature("docstring") HTTPClientMobile::RestartEnable "Lets the agent restart the session when its connection fails, or not.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClientMobile::TcpPragueEnable "Asks for TCP Prague and keeps the agent's answer (False on an agent without it).\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClientMobile::TcpPragueIsEnabled "Whether TCP Prague is on; asked from the server unless the agent confirmed it.\n\n:rtype: bool"
%feature("docstring") HTTPClientMobile::ClientIdGet "The client's identifier, asked from the server.\n\n:rtype: str"
%feature("docstring") HTTPClientMobile::ServerIdGet "The HTTP server's identifier, asked from the server.\n\n:rtype: str"
%feature("docstring") HTTPClientMobile::ServerClientIdGet "The combined server and client identifier; asked once, then kept.\n\n:rtype: str"
%feature("docstring") HTTPClientMobile::ResultGet "The session's cumulative HTTP counters.\n\n:rtype: HTTPResultSnapshot"
%feature("docstring") HTTPClientMobile::ResultHistoryGet "The session's sampled HTTP counters.\n\n:rtype: HTTPResultHistory"
%feature("docstring") HTTPClientMobile::HistorySamplingIntervalDurationGet "The sampling interval of the HTTP history in nanoseconds; asked once, then kept.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::HistorySamplingIntervalDurationSet "Sets the sampling interval of the HTTP history.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPClientMobile::TypeOfServiceSet "Sets the IPv4 type of service or IPv6 traffic class.\n\n:param value: the field\n:type value: int"
%feature("docstring") HTTPClientMobile::TypeOfServiceGet "The IPv4 type of service or IPv6 traffic class (0 for a new client).\n\n:rtype: int"

class HTTPClientMobile : public AbstractObject {
public:
    HTTPRequestStatus RequestStatusGet() const;
    std::string ErrorMessageGet() const;
    void RequestSizeSet(int64_t bytes);
    int64_t RequestSizeGet() const;
    void RequestDurationSet(int64_t nanoseconds);
    int64_t RequestDurationGet() const;
    void LocalPortSet(int32_t port);
    int32_t LocalPortGet() const;
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int32_t port);
    int32_t RemotePortGet() const;
    HTTPSessionInfo* HttpSessionInfoGet();
    void HttpSessionInfoDestroy();
    int64_t RequestInitialTimeToWaitGet();
    void RequestInitialTimeToWaitSet(int64_t nanoseconds);
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;
    void LatencyEnable(bool enable = true);
    void RequestRateLimitSet(int64_t bytesPerSecond);
    int64_t RequestRateLimitGet() const;
    bool RestartIsEnabled() const;
    void RestartEnable(bool enable);
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled() const;
    std::string ClientIdGet() const;
    std::string ServerIdGet() const;
    std::string ServerClientIdGet() const;
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();
    int64_t HistorySamplingIntervalDurationGet() const;
    void HistorySamplingIntervalDurationSet(int64_t duration);
    void TypeOfServiceSet(int32_t value);
    int32_t TypeOfServiceGet() const;
};

}  // namespace API
