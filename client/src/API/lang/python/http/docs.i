// The docstrings of the http classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_RequestStatusAskedServer "The request's status, asked from the server: one of the ``HTTPRequestStatus_`` constants.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LimitsRequestRate "Limits the request's rate; 0 is no limit.\n\n:param bytesPerSecond: bytes per second\n:type bytesPerSecond: int"
%enddef
%define ZEPH_DOC_SetsHTTPServerAddress "Sets the HTTP server's address.\n\n:param address: the address\n:type address: str"
%enddef
%define ZEPH_DOC_MaximumSegmentSizeAsked "The maximum segment size; asked once.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_SetsInitialReceiveWindow "Sets the initial receive window.\n\n:param size: bytes\n:type size: int"
%enddef
%define ZEPH_DOC_InitialReceiveWindowAsked "The initial receive window, asked from the server.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_WhetherReceiveWindowScaling "Whether receive window scaling is on, asked from the server.\n\n:rtype: bool"
%enddef
%define ZEPH_DOC_SwitchesReceiveWindowScaling "Switches receive window scaling on or off.\n\n:param enable: the switch\n:type enable: bool"
%enddef
%define ZEPH_DOC_SetsReceiveWindowScale "Sets the receive window scale.\n\n:param value: the shift count\n:type value: int"
%enddef
%define ZEPH_DOC_SetsSlowStartThreshold "Sets the slow-start threshold.\n\n:param threshold: bytes\n:type threshold: int"
%enddef
%define ZEPH_DOC_SlowStartThresholdAsked "The slow-start threshold, asked from the server.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_CongestionAvoidanceAlgorithmAsked "The congestion-avoidance algorithm, asked from the server.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_SwitchesTCPPragueOff "Switches TCP Prague on or off.\n\n:param enable: the switch\n:type enable: bool"
%enddef
%define ZEPH_DOC_ClientIdentifierAskedServer "The client's identifier, asked from the server.\n\n:rtype: str"
%enddef
%define ZEPH_DOC_SessionCumulativeHTTPCounters "The session's cumulative HTTP counters.\n\n:rtype: HTTPResultSnapshot"
%enddef
%define ZEPH_DOC_SessionSampledHTTPCounters "The session's sampled HTTP counters.\n\n:rtype: HTTPResultHistory"
%enddef
%define ZEPH_DOC_SetsSamplingIntervalHTTP "Sets the sampling interval of the HTTP history.\n\n:param duration: nanoseconds\n:type duration: int"
%enddef

namespace API {

// HTTPClient.i
%feature("docstring") HTTPClient "One stateful HTTP request from a traffic port to an HTTP server."
%feature("docstring") HTTPClient::RequestStatusGet ZEPH_DOC_RequestStatusAskedServer
%feature("docstring") HTTPClient::ErrorMessageGet "The text of the error the server recorded for the request; empty without one.\n\n:rtype: str"
%feature("docstring") HTTPClient::FinishedGet "Whether the request finished, asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPClient::HasSession "Whether the request has a session, asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPClient::HasError "Whether the request's status is Error.\n\n:rtype: bool"
%feature("docstring") HTTPClient::WaitUntilConnected "Waits until the request runs or finished (True) or the time-out is spent (False); raises for a stopped, failed or unconfigured request.\n\n:param timeout: nanoseconds\n:type timeout: int\n:rtype: bool"
%feature("docstring") HTTPClient::WaitUntilFinished "Waits until the request finished (True) or the time-out is spent (False); raises the request's error, and for a stopped or unconfigured request.\n\n:param timeout: nanoseconds\n:type timeout: int\n:rtype: bool"
%feature("docstring") HTTPClient::RequestStartTypeSet "Sets how the request starts: ``HTTPClient.RequestStartType_Direct`` (RequestStart) or ``HTTPClient.RequestStartType_Scheduled`` (by the client's schedule).\n\n:param type: the start type\n:type type: int"
%feature("docstring") HTTPClient::RequestStartTypeGet "How the request starts.\n\n:rtype: int"
%feature("docstring") HTTPClient::RequestStart "Starts the request."
%feature("docstring") HTTPClient::RequestStop "Stops the request."
%feature("docstring") HTTPClient::RequestSizeSet "Requests that many bytes (the request is then bounded by size).\n\n:param bytes: bytes\n:type bytes: int"
%feature("docstring") HTTPClient::RequestSizeGet "The requested size in bytes; 0 when the request is bounded by duration.\n\n:rtype: int"
%feature("docstring") HTTPClient::RequestDurationSet "Requests for that long (the request is then bounded by duration).\n\n:param nanoseconds: nanoseconds\n:type nanoseconds: int"
%feature("docstring") HTTPClient::RequestDurationGet "The requested duration in nanoseconds; 0 when the request is bounded by size.\n\n:rtype: int"
%feature("docstring") HTTPClient::RequestRateLimitSet ZEPH_DOC_LimitsRequestRate
%feature("docstring") HTTPClient::RequestRateLimitGet "The rate limit in bytes per second.\n\n:rtype: int"
%feature("docstring") HTTPClient::RequestPageSet "Sets the page of the request.\n\n:param page: the page\n:type page: str"
%feature("docstring") HTTPClient::RequestPageGet "The page that the client requests from the server, as last set.\n\n:rtype: str"
%feature("docstring") HTTPClient::RequestUriSet "Sets server, port and page from a URI.\n\n:param uri: the URI\n:type uri: str"
%feature("docstring") HTTPClient::RequestUriGet "The request's URI, asked from the server.\n\n:rtype: str"
%feature("docstring") HTTPClient::LocalPortSet "Sets the local TCP port; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPClient::LocalPortGet "The local TCP port, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPClient::RemoteAddressSet ZEPH_DOC_SetsHTTPServerAddress
%feature("docstring") HTTPClient::RemoteAddressGet "The HTTP server's address; asked once.\n\n:rtype: str"
%feature("docstring") HTTPClient::RemotePortSet "Sets the HTTP server's TCP port; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPClient::RemotePortGet "The HTTP server's TCP port; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::MaximumSegmentSizeSet "Sets the maximum segment size.\n\n:param size: bytes\n:type size: int"
%feature("docstring") HTTPClient::MaximumSegmentSizeGet ZEPH_DOC_MaximumSegmentSizeAsked
%feature("docstring") HTTPClient::ReceiveWindowInitialSizeSet ZEPH_DOC_SetsInitialReceiveWindow
%feature("docstring") HTTPClient::ReceiveWindowInitialSizeGet ZEPH_DOC_InitialReceiveWindowAsked
%feature("docstring") HTTPClient::ReceiveWindowScalingIsEnabled ZEPH_DOC_WhetherReceiveWindowScaling
%feature("docstring") HTTPClient::ReceiveWindowScalingEnable ZEPH_DOC_SwitchesReceiveWindowScaling
%feature("docstring") HTTPClient::ReceiveWindowScalingValueSet ZEPH_DOC_SetsReceiveWindowScale
%feature("docstring") HTTPClient::ReceiveWindowScalingValueGet "The receive window scale; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::SlowStartThresholdSet ZEPH_DOC_SetsSlowStartThreshold
%feature("docstring") HTTPClient::SlowStartThresholdGet ZEPH_DOC_SlowStartThresholdAsked
%feature("docstring") HTTPClient::TcpCongestionAvoidanceAlgorithmSet ZEPH_DOC_SetsCongestionAvoidanceAlgorithm
%feature("docstring") HTTPClient::TcpCongestionAvoidanceAlgorithmGet ZEPH_DOC_CongestionAvoidanceAlgorithmAsked
%feature("docstring") HTTPClient::TcpPragueEnable ZEPH_DOC_SwitchesTCPPragueOff
%feature("docstring") HTTPClient::TcpPragueIsEnabled ZEPH_DOC_WhetherTCPPragueAsked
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
%feature("docstring") HTTPClient::ClientIdGet ZEPH_DOC_ClientIdentifierAskedServer
%feature("docstring") HTTPClient::ServerIdGet "The server's identifier, asked from the server.\n\n:rtype: str"
%feature("docstring") HTTPClient::ServerClientIdGet "The identifier under which the HTTP server knows this client; asked once.\n\n:rtype: str"
%feature("docstring") HTTPClient::ResultGet ZEPH_DOC_SessionCumulativeHTTPCounters
%feature("docstring") HTTPClient::ResultHistoryGet ZEPH_DOC_SessionSampledHTTPCounters
%feature("docstring") HTTPClient::HistorySamplingIntervalDurationGet "The sampling interval of the HTTP history in nanoseconds; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::HistorySamplingBufferLengthGet "The samples the server keeps of the HTTP history; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::HistorySamplingIntervalDurationSet ZEPH_DOC_SetsSamplingIntervalHTTP
%feature("docstring") HTTPClient::HistorySamplingBufferLengthSet "Sets the samples the server keeps of the HTTP history.\n\n:param length: samples\n:type length: int"
%feature("docstring") HTTPClient::TcpHistorySamplingIntervalDurationGet "The sampling interval of the TCP history in nanoseconds; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::TcpHistorySamplingBufferLengthGet "The samples the server keeps of the TCP history; asked once.\n\n:rtype: int"
%feature("docstring") HTTPClient::TcpHistorySamplingIntervalDurationSet "Sets the sampling interval of the TCP history.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPClient::TcpHistorySamplingBufferLengthSet "Sets the samples the server keeps of the TCP history.\n\n:param length: samples\n:type length: int"
%feature("docstring") HTTPClient::TypeOfServiceSet "Sets the IPv4 type of service or IPv6 traffic class.\n\n:param value: the value\n:type value: int"
%feature("docstring") HTTPClient::TypeOfServiceGet "The IPv4 type of service or IPv6 traffic class.\n\n:rtype: int"
%feature("docstring") HTTPClient::FlowLabelSet "Sets the IPv6 flow label.\n\n:param label: the label\n:type label: int"
%feature("docstring") HTTPClient::FlowLabelGet "The IPv6 flow label.\n\n:rtype: int"

// HTTPClientMobile.i
%feature("docstring") HTTPClientMobile "One HTTP request that an endpoint agent sends to an HTTP server during its scenario."
%feature("docstring") HTTPClientMobile::RequestStatusGet ZEPH_DOC_RequestStatusAskedServer
%feature("docstring") HTTPClientMobile::ErrorMessageGet "Always the empty text.\n\n:rtype: str"
%feature("docstring") HTTPClientMobile::RequestSizeSet "Bounds the request by a size.\n\n:param bytes: the size\n:type bytes: int"
%feature("docstring") HTTPClientMobile::RequestSizeGet "The request size in bytes; 0 for a duration request.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::RequestDurationSet "Bounds the request by a duration.\n\n:param nanoseconds: the duration\n:type nanoseconds: int"
%feature("docstring") HTTPClientMobile::RequestDurationGet "The request duration in nanoseconds; 0 for a size request.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::LocalPortSet "Sets the TCP source port; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPClientMobile::LocalPortGet "The TCP source port, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::RemoteAddressSet ZEPH_DOC_SetsHTTPServerAddress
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
%feature("docstring") HTTPClientMobile::RequestRateLimitSet ZEPH_DOC_LimitsRequestRate
%feature("docstring") HTTPClientMobile::RequestRateLimitGet "The request's rate limit in bytes per second; 0 is no limit.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::RestartIsEnabled "Whether the agent restarts the session when its connection fails.\n\n:rtype: bool"
%feature("docstring") HTTPClientMobile::RestartEnable "Lets the agent restart the session when its connection fails, or not.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClientMobile::TcpPragueEnable "Asks for TCP Prague and keeps the agent's answer (False on an agent without it).\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClientMobile::TcpPragueIsEnabled "Whether TCP Prague is on; asked from the server unless the agent confirmed it.\n\n:rtype: bool"
%feature("docstring") HTTPClientMobile::ClientIdGet ZEPH_DOC_ClientIdentifierAskedServer
%feature("docstring") HTTPClientMobile::ServerIdGet "The HTTP server's identifier, asked from the server.\n\n:rtype: str"
%feature("docstring") HTTPClientMobile::ServerClientIdGet "The combined server and client identifier; asked once, then kept.\n\n:rtype: str"
%feature("docstring") HTTPClientMobile::ResultGet ZEPH_DOC_SessionCumulativeHTTPCounters
%feature("docstring") HTTPClientMobile::ResultHistoryGet ZEPH_DOC_SessionSampledHTTPCounters
%feature("docstring") HTTPClientMobile::HistorySamplingIntervalDurationGet "The sampling interval of the HTTP history in nanoseconds; asked once, then kept.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::HistorySamplingIntervalDurationSet ZEPH_DOC_SetsSamplingIntervalHTTP
%feature("docstring") HTTPClientMobile::TypeOfServiceSet "Sets the IPv4 type of service or IPv6 traffic class.\n\n:param value: the field\n:type value: int"
%feature("docstring") HTTPClientMobile::TypeOfServiceGet "The IPv4 type of service or IPv6 traffic class (0 for a new client).\n\n:rtype: int"

// HTTPEnums.i
%feature("docstring") ConvertHTTPRequestMethodToString "The upper-case text of a method (GET, PUT, ...); ``RuntimeError`` for any other value.\n\n:param method: an ``HTTPRequestMethod_`` constant\n:type method: int\n:rtype: str"
%feature("docstring") ParseHTTPRequestMethodFromString "The method of a text, in any case; ``ConfigError`` for a text that names none.\n\n:param text: get, put, ...\n:type text: str\n:rtype: int (an ``HTTPRequestMethod_`` constant)"
%feature("docstring") ConvertHTTPRequestStatusToString "The text of a request status (Configuration, ... Error); ``RuntimeError`` for any other value.\n\n:param status: an ``HTTPRequestStatus_`` constant\n:type status: int\n:rtype: str"
%feature("docstring") ParseHTTPRequestStatusFromString "The request status of a text, in any case; ``ConfigError`` for a text that names none.\n\n:param text: the status's text\n:type text: str\n:rtype: int (an ``HTTPRequestStatus_`` constant)"
%feature("docstring") ConvertHTTPRequestTypeToString "The text of a request type (Size or Duration); ``RuntimeError`` for any other value.\n\n:param type: an ``HTTPRequestType_`` constant\n:type type: int\n:rtype: str"
%feature("docstring") ParseHTTPRequestTypeFromString "The request type of a text, in any case; ``ConfigError`` for a text that names none.\n\n:param text: size or duration\n:type text: str\n:rtype: int (an ``HTTPRequestType_`` constant)"

// HTTPResultData.i
%feature("docstring") HTTPResultData "One sample of an HTTP session's sampled counters."

// HTTPResultHistory.i
%feature("docstring") HTTPResultHistory "The HTTP counters of one HTTP session sampled by the server: cumulative and interval samples, oldest first."

// HTTPResultSnapshot.i
%feature("docstring") HTTPResultSnapshot "The cumulative HTTP counters of one HTTP session as of its last refresh."

// HTTPServer.i
%feature("docstring") HTTPServer "An HTTP server application on a traffic port."
%feature("docstring") HTTPServer::Start ZEPH_DOC_StartsServing
%feature("docstring") HTTPServer::Stop ZEPH_DOC_StopsServing
%feature("docstring") HTTPServer::StatusGet "The server's status, asked from the server: one of the ``HTTPServerStatus_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPServer::PortSet ZEPH_DOC_SetsTCPPortServer
%feature("docstring") HTTPServer::PortGet "The TCP port the server listens on, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPServer::HttpSessionInfoGet "The session information of one client the server served, made on first request and kept.\n\n:param clientId: the client's identifier (exact, letter case included)\n:type clientId: str\n:rtype: HTTPSessionInfo"
%feature("docstring") HTTPServer::HasSession "Whether the server lists exactly that client identifier.\n\n:param clientId: the client's identifier\n:type clientId: str\n:rtype: bool"
%feature("docstring") HTTPServer::ResultGet "The cumulative HTTP counters of one client's session.\n\n:param clientId: the client's identifier\n:type clientId: str\n:rtype: HTTPResultSnapshot"
%feature("docstring") HTTPServer::ResultHistoryGet "The sampled HTTP counters of one client's session.\n\n:param clientId: the client's identifier\n:type clientId: str\n:rtype: HTTPResultHistory"
%feature("docstring") HTTPServer::HttpSessionInfoDestroy "Releases the kept session information of one client; nothing when there is none.\n\n:param clientId: the client's identifier\n:type clientId: str"
%feature("docstring") HTTPServer::MaximumSegmentSizeSet "Sets the maximum segment size of the sessions.\n\n:param size: bytes\n:type size: int"
%feature("docstring") HTTPServer::MaximumSegmentSizeGet ZEPH_DOC_MaximumSegmentSizeAsked
%feature("docstring") HTTPServer::ReceiveWindowInitialSizeSet ZEPH_DOC_SetsInitialReceiveWindow
%feature("docstring") HTTPServer::ReceiveWindowInitialSizeGet ZEPH_DOC_InitialReceiveWindowAsked
%feature("docstring") HTTPServer::ReceiveWindowScalingIsEnabled ZEPH_DOC_WhetherReceiveWindowScaling
%feature("docstring") HTTPServer::ReceiveWindowScalingEnable ZEPH_DOC_SwitchesReceiveWindowScaling
%feature("docstring") HTTPServer::SessionStorageIsEnabled "Whether the server keeps the sessions it served; never asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPServer::SessionStorageEnable "Sets whether the server keeps the sessions it served.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPServer::ReceiveWindowScalingValueGet "The receive window scale, asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPServer::ReceiveWindowScalingValueSet ZEPH_DOC_SetsReceiveWindowScale
%feature("docstring") HTTPServer::SlowStartThresholdSet ZEPH_DOC_SetsSlowStartThreshold
%feature("docstring") HTTPServer::SlowStartThresholdGet ZEPH_DOC_SlowStartThresholdAsked
%feature("docstring") HTTPServer::TcpCongestionAvoidanceAlgorithmSet ZEPH_DOC_SetsCongestionAvoidanceAlgorithm
%feature("docstring") HTTPServer::TcpCongestionAvoidanceAlgorithmGet ZEPH_DOC_CongestionAvoidanceAlgorithmAsked
%feature("docstring") HTTPServer::TcpPragueEnable ZEPH_DOC_SwitchesTCPPragueOff
%feature("docstring") HTTPServer::TcpPragueIsEnabled ZEPH_DOC_WhetherTCPPragueAsked
%feature("docstring") HTTPServer::ClientIdentifiersGet "The identifiers of the clients the server served, in the server's order.\n\n:rtype: StringList"
%feature("docstring") HTTPServer::HistorySamplingIntervalDurationGet "The sampling interval of the sessions' HTTP histories in nanoseconds; asked once.\n\n:rtype: int"
%feature("docstring") HTTPServer::HistorySamplingBufferLengthGet "The samples the server keeps of the sessions' HTTP histories; asked once.\n\n:rtype: int"
%feature("docstring") HTTPServer::HistorySamplingIntervalDurationSet "Sets the sampling interval of the sessions' HTTP histories.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPServer::HistorySamplingBufferLengthSet "Sets the samples the server keeps of the sessions' HTTP histories.\n\n:param length: samples\n:type length: int"
%feature("docstring") HTTPServer::TcpHistorySamplingIntervalDurationGet "The sampling interval of the sessions' TCP histories in nanoseconds; asked once.\n\n:rtype: int"
%feature("docstring") HTTPServer::TcpHistorySamplingBufferLengthGet "The samples the server keeps of the sessions' TCP histories; asked once.\n\n:rtype: int"
%feature("docstring") HTTPServer::TcpHistorySamplingIntervalDurationSet "Sets the sampling interval of the sessions' TCP histories.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPServer::TcpHistorySamplingBufferLengthSet "Sets the samples the server keeps of the sessions' TCP histories.\n\n:param length: samples\n:type length: int"

// HTTPSessionInfo.i
%feature("docstring") HTTPSessionInfo "One HTTP session seen from one side: its request, status, HTTP results and TCP connection."
%feature("docstring") HTTPSessionInfo::RoleGet "The side of the session: ``HTTPSessionInfo.Role_Client`` or ``HTTPSessionInfo.Role_Server``.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::TcpSessionInfoGet "The session's TCP connection; made on first use, then the same object.\n\n:rtype: TCPSessionInfo"
%feature("docstring") HTTPSessionInfo::RequestMethodGet "The request's method: one of the ``HTTPRequestMethod_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestTypeGet "Whether the request is bounded by a size or a duration: ``HTTPRequestType_Size`` or ``HTTPRequestType_Duration``.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestStatusGet ZEPH_DOC_RequestStatusAskedServer
%feature("docstring") HTTPSessionInfo::ErrorMessageGet "The text of the request's error; empty without one.\n\n:rtype: str"
%feature("docstring") HTTPSessionInfo::RequestValueGet "The requested size in bytes or duration in nanoseconds.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestDurationGet "The requested duration in nanoseconds; 0 for a size request.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestSizeGet "The requested size in bytes; 0 for a duration request.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::ServerClientIdGet "The identifier of the client a server served; empty for a client's session.\n\n:rtype: str"
%feature("docstring") HTTPSessionInfo::ResultGet ZEPH_DOC_SessionCumulativeHTTPCounters
%feature("docstring") HTTPSessionInfo::ResultHistoryGet "The session's sampled HTTP counters; made on first use, then the same object.\n\n:rtype: HTTPResultHistory"

}  // namespace API
