// The docstrings of the http classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.


namespace API {

// HTTPClient.i
%zeph_enum_texts(ConvertRequestStartTypeToString, ParseRequestStartType, type, "HTTPClient.RequestStartType_", "direct or scheduled", ZEPH_DOC_ANY_CASE)
%feature("docstring") HTTPClient "One stateful HTTP request from a traffic port to an HTTP server."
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
%feature("docstring") HTTPClient::RequestPageSet "Sets the page of the request.\n\n:param page: the page\n:type page: str"
%feature("docstring") HTTPClient::RequestPageGet "The page that the client requests from the server, as last set.\n\n:rtype: str"
%feature("docstring") HTTPClient::RequestUriSet "Sets server, port and page from a URI.\n\n:param uri: the URI\n:type uri: str"
%feature("docstring") HTTPClient::RequestUriGet "The request's URI, asked from the server.\n\n:rtype: str"
%feature("docstring") HTTPClient::RequestInitialTimeToWaitGet "The wait before a scheduled start, in nanoseconds.\n\n:rtype: int"
%feature("docstring") HTTPClient::RequestInitialTimeToWaitSet "Sets the wait before a scheduled start.\n\n:param nanoseconds: nanoseconds\n:type nanoseconds: int"
%feature("docstring") HTTPClient::CaptureEnable "Switches the capture of the received HTTP data on (without an argument) or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClient::IsCaptureEnabled "Whether the received HTTP data is captured.\n\n:rtype: bool"
%feature("docstring") HTTPClient::CaptureGet "Fetches the bytes the server captured for the request into a new object, which replaces the previous one (that one is gone from then on).\n\n:rtype: CapturedHTTPData"
%feature("docstring") HTTPClient::CaptureClear "Releases the captured bytes fetched last; the object is gone from then on."
%feature("docstring") HTTPClient::LatencyEnable "Switches latency measurement on (without an argument) or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClient::IsLatencyEnabled "Whether latency is measured.\n\n:rtype: bool"
%feature("docstring") HTTPClient::FlowLabelSet "Sets the IPv6 flow label.\n\n:param label: the label\n:type label: int"
%feature("docstring") HTTPClient::FlowLabelGet "The IPv6 flow label.\n\n:rtype: int"

// HTTPClientMobile.i
%feature("docstring") HTTPClientMobile "One HTTP request that an endpoint agent sends to an HTTP server during its scenario."
%feature("docstring") HTTPClientMobile::ErrorMessageGet "Always the empty text.\n\n:rtype: str"
%feature("docstring") HTTPClientMobile::RequestInitialTimeToWaitGet "The wait before the request in nanoseconds (0 for a new client).\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::RequestInitialTimeToWaitSet "Sets the wait before the request.\n\n:param nanoseconds: the wait\n:type nanoseconds: int"
%feature("docstring") HTTPClientMobile::LatencyEnable "Switches latency measurement on (the default) or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClientMobile::RestartIsEnabled "Whether the agent restarts the session when its connection fails.\n\n:rtype: bool"
%feature("docstring") HTTPClientMobile::RestartEnable "Lets the agent restart the session when its connection fails, or not.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClientMobile::TcpPragueEnable "Asks for TCP Prague and keeps the agent's answer (False on an agent without it).\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPClientMobile::TcpPragueIsEnabled "Whether TCP Prague is on; asked from the server unless the agent confirmed it.\n\n:rtype: bool"
%feature("docstring") HTTPClientMobile::HistorySamplingIntervalDurationGet "The sampling interval of the HTTP history in nanoseconds; asked once, then kept.\n\n:rtype: int"
%feature("docstring") HTTPClientMobile::HistorySamplingIntervalDurationSet "Sets the sampling interval of the HTTP history.\n\n:param duration: nanoseconds\n:type duration: int"

// HTTPEnums.i
%zeph_enum_texts(ConvertHTTPRequestMethodToString, ParseHTTPRequestMethodFromString, method, "HTTPRequestMethod_", "GET, PUT, ... in upper case", ZEPH_DOC_ANY_CASE)
%zeph_enum_texts(ConvertHTTPRequestStatusToString, ParseHTTPRequestStatusFromString, status, "HTTPRequestStatus_", "Configuration, ... Error", ZEPH_DOC_ANY_CASE)
%zeph_enum_texts(ConvertHTTPRequestTypeToString, ParseHTTPRequestTypeFromString, type, "HTTPRequestType_", "Size or Duration", ZEPH_DOC_ANY_CASE)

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
%feature("docstring") HTTPServer::SessionStorageIsEnabled "Whether the server keeps the sessions it served; never asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPServer::SessionStorageEnable "Sets whether the server keeps the sessions it served.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") HTTPServer::ClientIdentifiersGet "The identifiers of the clients the server served, in the server's order.\n\n:rtype: StringList"

// HTTPSessionInfo.i
%feature("docstring") HTTPSessionInfo "One HTTP session seen from one side: its request, status, HTTP results and TCP connection."
%feature("docstring") HTTPSessionInfo::RoleGet "The side of the session: ``HTTPSessionInfo.Role_Client`` or ``HTTPSessionInfo.Role_Server``.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::TcpSessionInfoGet "The session's TCP connection; made on first use, then the same object.\n\n:rtype: TCPSessionInfo"
%feature("docstring") HTTPSessionInfo::RequestMethodGet "The request's method: one of the ``HTTPRequestMethod_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestTypeGet "Whether the request is bounded by a size or a duration: ``HTTPRequestType_Size`` or ``HTTPRequestType_Duration``.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestStatusGet "The request's status, asked from the server: one of the ``HTTPRequestStatus_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::ErrorMessageGet "The text of the request's error; empty without one.\n\n:rtype: str"
%feature("docstring") HTTPSessionInfo::RequestValueGet "The requested size in bytes or duration in nanoseconds.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestDurationGet "The requested duration in nanoseconds; 0 for a size request.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::RequestSizeGet "The requested size in bytes; 0 for a duration request.\n\n:rtype: int"
%feature("docstring") HTTPSessionInfo::ServerClientIdGet "The identifier of the client a server served; empty for a client's session.\n\n:rtype: str"
%feature("docstring") HTTPSessionInfo::ResultGet "The session's cumulative HTTP counters.\n\n:rtype: HTTPResultSnapshot"
%feature("docstring") HTTPSessionInfo::ResultHistoryGet "The session's sampled HTTP counters; made on first use, then the same object.\n\n:rtype: HTTPResultHistory"

}  // namespace API
