// HTTP clients on traffic ports: one stateful HTTP request each. A script gets one from its port
// (ProtocolHttpClientAdd, ProtocolHttpClientGet) and removes it there; the session information
// and results it hands out stay owned by the client. Schedule groups take HTTP clients with their
// own MembersAdd and MembersRemove.

%{
#include "capture/CapturedHTTPData.h"
#include "http/HTTPClient.h"
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPSessionInfo.h"
%}

typedef int int32_t;

namespace API {

class CapturedHTTPData;
class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;

%feature("docstring") HTTPClient "One stateful HTTP request from a traffic port to an HTTP server."
%feature("docstring") HTTPClient::RequestStatusGet "The request's status, asked from the server: one of the ``HTTPRequestStatus_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPClient::ErrorMessageGet "The text of the error the server recorded for the request; empty without one.\n\n:rtype: str"
%feature("docstring") HTTPClient::FinishedGet "Whether the request finished, asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPClient::HasSession "Whether the request has a session, asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPClient::HasError "Whether the request's status is Error.\n\n:rtype: bool"
%feature("docstring") HTTPClient::WaitUntilConnected "Waits until the request runs or finished (True) or the time-out is spent (False); raises for a stopped, failed or unconfigured request.\n\n:param timeout: nanoseconds\n:type timeout: int\n:rtype: bool"
%feature("docstring") HTTPClient::WaitUntilFinished "Waits until the request finished (True) or the time-out is spent (False); raises the request's error, and for a stopped or unconfigured request.\n\n:param timeout: nanoseconds\n:type timeout: int\n:rtype: bool"
%feature("docstring") HTTPClient::RequestStartTypeSet "Sets how the request starts: ``HTTPClient_RequestStartType_Direct`` (RequestStart) or ``HTTPClient_RequestStartType_Scheduled`` (by the client's schedule).\n\n:param type: the start type\n:type type: int"
%feature("docstring") HTTPClient::RequestStartTypeGet "How the request starts.\n\n:rtype: int"
%feature("docstring") HTTPClient::RequestStart "Starts the request."
%feature("docstring") HTTPClient::RequestStop "Stops the request."
%feature("docstring") HTTPClient::RequestSizeSet "Requests that many bytes (the request is then bounded by size).\n\n:param bytes: bytes\n:type bytes: int"
%feature("docstring") HTTPClient::RequestSizeGet "The requested size in bytes; 0 when the request is bounded by duration.\n\n:rtype: int"
%feature("docstring") HTTPClient::RequestDurationSet "Requests for that long (the request is then bounded by duration).\n\n:param nanoseconds: nanoseconds\n:type nanoseconds: int"
%feature("docstring") HTTPClient::RequestDurationGet "The requested duration in nanoseconds; 0 when the request is bounded by size.\n\n:rtype: int"
%feature("docstring") HTTPClient::RequestRateLimitSet "Limits the request's rate; 0 is no limit.\n\n:param bytesPerSecond: bytes per second\n:type bytesPerSecond: int"
%feature("docstring") HTTPClient::RequestRateLimitGet "The rate limit in bytes per second.\n\n:rtype: int"
%feature("docstring") HTTPClient::RequestPageSet "Sets the page of the request.\n\n:param page: the page\n:type page: str"
%feature("docstring") HTTPClient::RequestPageGet "The page of the request.\n\n:rtype: str"
%feature("docstring") HTTPClient::RequestUriSet "Sets server, port and page from a URI.\n\n:param uri: the URI\n:type uri: str"
%feature("docstring") HTTPClient::RequestUriGet "The request's URI, asked from the server.\n\n:rtype: str"
%feature("docstring") HTTPClient::LocalPortSet "Sets the local TCP port; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPClient::LocalPortGet "The local TCP port, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPClient::RemoteAddressSet "Sets the HTTP server's address.\n\n:param address: the address\n:type address: str"
%feature("docstring") HTTPClient::RemoteAddressGet "The HTTP server's address; asked once.\n\n:rtype: str"
%feature("docstring") HTTPClient::RemotePortSet "Sets the HTTP server's TCP port; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPClient::RemotePortGet "The HTTP server's TCP port; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::MaximumSegmentSizeSet "Sets the maximum segment size.\n\n:param size: bytes\n:type size: int"
%feature("docstring") HTTPClient::MaximumSegmentSizeGet "The maximum segment size; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::ReceiveWindowInitialSizeSet "Sets the initial receive window.\n\n:param size: bytes\n:type size: int"
%feature("docstring") HTTPClient::ReceiveWindowInitialSizeGet "The initial receive window, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPClient::ReceiveWindowScalingIsEnabled "Whether receive window scaling is on, asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPClient::ReceiveWindowScalingEnable "Switches receive window scaling on or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClient::ReceiveWindowScalingValueSet "Sets the receive window scale.\n\n:param value: the shift count\n:type value: int"
%feature("docstring") HTTPClient::ReceiveWindowScalingValueGet "The receive window scale; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::SlowStartThresholdSet "Sets the slow-start threshold.\n\n:param threshold: bytes\n:type threshold: int"
%feature("docstring") HTTPClient::SlowStartThresholdGet "The slow-start threshold, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPClient::TcpCongestionAvoidanceAlgorithmSet "Sets the congestion-avoidance algorithm.\n\n:param algorithm: one of the ``TCPCongestionAvoidanceAlgorithm_`` constants\n:type algorithm: int"
%feature("docstring") HTTPClient::TcpCongestionAvoidanceAlgorithmGet "The congestion-avoidance algorithm, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPClient::TcpPragueEnable "Switches TCP Prague on or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClient::TcpPragueIsEnabled "Whether TCP Prague is on; asked from the server until set here.\n\n:rtype: bool"
%feature("docstring") HTTPClient::RequestInitialTimeToWaitGet "The wait before a scheduled start, in nanoseconds.\n\n:rtype: int"
%feature("docstring") HTTPClient::RequestInitialTimeToWaitSet "Sets the wait before a scheduled start.\n\n:param nanoseconds: nanoseconds\n:type nanoseconds: int"
%feature("docstring") HTTPClient::HttpSessionInfoGet "The session information of the request; made on first use, then the same object.\n\n:rtype: HTTPSessionInfo"
%feature("docstring") HTTPClient::HttpSessionInfoDestroy "Releases the session information; the next request for it makes a new one."
%feature("docstring") HTTPClient::HttpMethodSet "Sets the request's method.\n\n:param method: one of the ``HTTPRequestMethod_`` constants, or its name\n:type method: int or str"
%feature("docstring") HTTPClient::HttpMethodGet "The request's method.\n\n:rtype: int"
%feature("docstring") HTTPClient::CaptureEnable "Switches the capture of the received HTTP data on (without an argument) or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClient::IsCaptureEnabled "Whether the received HTTP data is captured.\n\n:rtype: bool"
%feature("docstring") HTTPClient::CaptureGet "Fetches the bytes the server captured for the request into a new object, which replaces the previous one (that one is gone from then on).\n\n:rtype: CapturedHTTPData"
%feature("docstring") HTTPClient::CaptureClear "Releases the captured bytes fetched last; the object is gone from then on."
%feature("docstring") HTTPClient::LatencyEnable "Switches latency measurement on (without an argument) or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClient::IsLatencyEnabled "Whether latency is measured.\n\n:rtype: bool"
%feature("docstring") HTTPClient::ClientIdGet "The client's identifier, asked from the server.\n\n:rtype: str"
%feature("docstring") HTTPClient::ServerIdGet "The server's identifier, asked from the server.\n\n:rtype: str"
%feature("docstring") HTTPClient::ServerClientIdGet "The identifier under which the HTTP server knows this client; asked once.\n\n:rtype: str"
%feature("docstring") HTTPClient::ResultGet "The session's cumulative HTTP counters.\n\n:rtype: HTTPResultSnapshot"
%feature("docstring") HTTPClient::ResultHistoryGet "The session's sampled HTTP counters.\n\n:rtype: HTTPResultHistory"
%feature("docstring") HTTPClient::HistorySamplingIntervalDurationGet "The sampling interval of the HTTP history in nanoseconds; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::HistorySamplingBufferLengthGet "The samples the server keeps of the HTTP history; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::HistorySamplingIntervalDurationSet "Sets the sampling interval of the HTTP history.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPClient::HistorySamplingBufferLengthSet "Sets the samples the server keeps of the HTTP history.\n\n:param length: samples\n:type length: int"
%feature("docstring") HTTPClient::TcpHistorySamplingIntervalDurationGet "The sampling interval of the TCP history in nanoseconds; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::TcpHistorySamplingBufferLengthGet "The samples the server keeps of the TCP history; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::TcpHistorySamplingIntervalDurationSet "Sets the sampling interval of the TCP history.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPClient::TcpHistorySamplingBufferLengthSet "Sets the samples the server keeps of the TCP history.\n\n:param length: samples\n:type length: int"
%feature("docstring") HTTPClient::TypeOfServiceSet "Sets the IPv4 type of service or IPv6 traffic class.\n\n:param value: the value\n:type value: int"
%feature("docstring") HTTPClient::TypeOfServiceGet "The IPv4 type of service or IPv6 traffic class.\n\n:rtype: int"
%feature("docstring") HTTPClient::FlowLabelSet "Sets the IPv6 flow label.\n\n:param label: the label\n:type label: int"
%feature("docstring") HTTPClient::FlowLabelGet "The IPv6 flow label.\n\n:rtype: int"

class HTTPClient : public SchedulableObject {
public:
    // Declared scoped for the binding, so that its constants carry the enumeration's name.
    enum class RequestStartType : int { Direct = 0, Scheduled = 1 };

    HTTPRequestStatus RequestStatusGet() const;
    std::string ErrorMessageGet() const;
    bool FinishedGet() const;
    bool HasSession() const;
    bool HasError() const;
    bool WaitUntilConnected(int64_t timeout);
    bool WaitUntilFinished(int64_t timeout);
    void RequestStartTypeSet(RequestStartType type);
    RequestStartType RequestStartTypeGet() const;
    void RequestStart();
    void RequestStop();
    void RequestSizeSet(int64_t bytes);
    int64_t RequestSizeGet() const;
    void RequestDurationSet(int64_t nanoseconds);
    int64_t RequestDurationGet() const;
    void RequestRateLimitSet(int64_t bytesPerSecond);
    int64_t RequestRateLimitGet() const;
    void RequestPageSet(const std::string& page);
    std::string RequestPageGet() const;
    void RequestUriSet(const std::string& uri);
    std::string RequestUriGet() const;
    void LocalPortSet(int32_t port);
    int32_t LocalPortGet() const;
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int32_t port);
    int32_t RemotePortGet() const;
    void MaximumSegmentSizeSet(int32_t size);
    int32_t MaximumSegmentSizeGet() const;
    void ReceiveWindowInitialSizeSet(int32_t size);
    int32_t ReceiveWindowInitialSizeGet() const;
    bool ReceiveWindowScalingIsEnabled() const;
    void ReceiveWindowScalingEnable(bool enable);
    void ReceiveWindowScalingValueSet(int32_t value);
    int32_t ReceiveWindowScalingValueGet() const;
    void SlowStartThresholdSet(int32_t threshold);
    int32_t SlowStartThresholdGet() const;
    void TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm);
    TCPCongestionAvoidanceAlgorithm TcpCongestionAvoidanceAlgorithmGet() const;
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled() const;
    int64_t RequestInitialTimeToWaitGet();
    void RequestInitialTimeToWaitSet(int64_t nanoseconds);
    HTTPSessionInfo* HttpSessionInfoGet();
    void HttpSessionInfoDestroy();
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;
    void CaptureEnable(bool enable = true);
    bool IsCaptureEnabled() const;
    CapturedHTTPData* CaptureGet();
    void CaptureClear();
    void LatencyEnable(bool enable = true);
    bool IsLatencyEnabled() const;
    std::string ClientIdGet() const;
    std::string ServerIdGet() const;
    std::string ServerClientIdGet() const;
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();
    int64_t HistorySamplingIntervalDurationGet() const;
    int64_t HistorySamplingBufferLengthGet() const;
    void HistorySamplingIntervalDurationSet(int64_t duration);
    void HistorySamplingBufferLengthSet(int64_t length);
    int64_t TcpHistorySamplingIntervalDurationGet() const;
    int64_t TcpHistorySamplingBufferLengthGet() const;
    void TcpHistorySamplingIntervalDurationSet(int64_t duration);
    void TcpHistorySamplingBufferLengthSet(int64_t length);
    void TypeOfServiceSet(int32_t value);
    int32_t TypeOfServiceGet() const;
    void FlowLabelSet(int32_t label);
    int32_t FlowLabelGet() const;
};

std::string ConvertRequestStartTypeToString(HTTPClient::RequestStartType type);
HTTPClient::RequestStartType ParseRequestStartType(std::string text);

}  // namespace API
