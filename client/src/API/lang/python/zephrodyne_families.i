// The script surfaces of the object families whose classes share one template (the ICMP and
// ICMPv6 echo classes, the IGMP and MLD membership classes): each member declared and documented
// once, with the class's own names. A class file names its family's macros inside the class body,
// or, for a class that is nothing else, the whole-class macro.

// The counters of an echo session (EchoSessionInfo): fields of the reading rather than counters
// by id, so a reading shorter than the record leaves them at 0.
%define %zeph_echo_session_info(CLASS)
%zeph_result_begin(CLASS, AbstractRefreshableResult)
%feature("docstring") TxEchoRequestsGet "Echo requests sent (``TxEchoRequests``); 0 when the reading is shorter.\n\n:rtype: int"
%feature("docstring") TxEchoRepliesGet "Echo replies sent (``TxEchoReplies``); 0 when the reading is shorter.\n\n:rtype: int"
%feature("docstring") RxEchoRequestsGet "Echo requests received (``RxEchoRequests``); 0 when the reading is shorter.\n\n:rtype: int"
%feature("docstring") RxEchoRepliesGet "Echo replies received (``RxEchoReplies``); 0 when the reading is shorter.\n\n:rtype: int"
%feature("docstring") RefreshTimestampGet "The server's time of the last cumulative reading, in nanoseconds since the epoch; 0 before one.\n\n:rtype: int"
    int64_t TxEchoRequestsGet() const;
    int64_t TxEchoRepliesGet() const;
    int64_t RxEchoRequestsGet() const;
    int64_t RxEchoRepliesGet() const;
    int64_t RefreshTimestampGet() const;
%zeph_result_end
%enddef

// The members of an echo session (EchoSession) that both families share; settings are cached, so
// the getters send nothing. INFO is the class of its counters.
%define %zeph_echo_session(INFO)
%feature("docstring") RemoteAddressGet "The destination as it was set; empty before.\n\n:rtype: str"
%feature("docstring") DataSizeSet "Sets the payload size of the requests.\n\n:param size: bytes\n:type size: int"
%feature("docstring") DataSizeGet "The payload size of the requests (56 unless set).\n\n:rtype: int"
%feature("docstring") IdentifierGet "The session's echo identifier.\n\n:rtype: int"
%feature("docstring") EchoRequestSend "Sends one echo request."
%feature("docstring") EchoLoopIntervalSet "Sets the time between the requests of a loop.\n\n:param interval: nanoseconds\n:type interval: int"
%feature("docstring") EchoLoopIntervalGet "The time between the requests of a loop, in nanoseconds (1 s unless set).\n\n:rtype: int"
%feature("docstring") EchoLoopCountSet "Sets the number of requests of a loop.\n\n:param count: the number of requests\n:type count: int"
%feature("docstring") EchoLoopCountGet "The number of requests of a loop (2**63 - 1 unless set).\n\n:rtype: int"
%feature("docstring") EchoLoopStart "Starts the loop of echo requests."
%feature("docstring") EchoLoopStop "Stops the loop of echo requests."
%feature("docstring") SessionInfoGet "The session's counters; made and read on first use, then the same object.\n\n:rtype: " #INFO
    std::string RemoteAddressGet() const;
    void DataSizeSet(int32_t size);
    int32_t DataSizeGet() const;
    int32_t IdentifierGet() const;
    void EchoRequestSend();
    void EchoLoopIntervalSet(int64_t interval);
    int64_t EchoLoopIntervalGet() const;
    void EchoLoopCountSet(int64_t count);
    int64_t EchoLoopCountGet() const;
    void EchoLoopStart();
    void EchoLoopStop();
    INFO* SessionInfoGet();
%enddef

// An echo protocol (EchoProtocol): the sessions of one family on a port's layer 3.
%define %zeph_echo_protocol(CLASS, SESSION)
namespace API {
class SESSION;
%feature("docstring") CLASS::SessionAdd "Creates an echo session with the next echo identifier, or with the given one, sent unchecked.\n\n:param identifier: the echo identifier (optional)\n:type identifier: int\n:rtype: " #SESSION
%feature("docstring") CLASS::SessionGet "The echo sessions in the order they were made.\n\n:rtype: " #SESSION "List"
%feature("docstring") CLASS::SessionDestroy "Destroys an echo session of this protocol; any other session is ignored.\n\n:param session: the session\n:type session: " #SESSION
class CLASS : public AbstractObject {
public:
    SESSION* SessionAdd();
    SESSION* SessionAdd(int32_t identifier);
    std::vector<API::SESSION*> SessionGet();
    void SessionDestroy(SESSION& session);
};
}  // namespace API
%enddef

// The members of a membership session (IGMP member session, MLD listener session) that every
// version has. INFO is the class of its counters.
%define %zeph_membership_session(VERSION, INFO)
%feature("docstring") MulticastAddressGet "The multicast group's address, as the protocol's SessionV*Add was given it.\n\n:rtype: str"
%feature("docstring") VersionGet "The protocol version of the session: one of the ``" #VERSION "_`` constants.\n\n:rtype: int"
%feature("docstring") SessionInfoGet "The session's counters, made on the first call.\n\n:rtype: " #INFO
%feature("docstring") SessionInfoDestroy "Destroys the session's counters.\n\n:param info: the counters\n:type info: " #INFO
    std::string MulticastAddressGet() const;
    API::VERSION VersionGet() const;
    INFO* SessionInfoGet();
    void SessionInfoDestroy(INFO& info);
%enddef

// A listen with a source filter: the last version of each protocol (IGMPv3, MLDv2).
%define %zeph_filtered_listen
%feature("docstring") MulticastListen "Listens to the group from the given sources only (include) or from all others (exclude).\n\n:param filter: ``MulticastSourceFilter_Include`` or ``MulticastSourceFilter_Exclude``\n:type filter: int\n:param sources: the source addresses\n:type sources: StringList"
%feature("docstring") SourceFilterModeGet "The filter mode of the last listen.\n\n:rtype: int"
%feature("docstring") SourceListGet "The sources of the last listen, as given.\n\n:rtype: StringList"
    void MulticastListen(API::MulticastSourceFilter filter, const std::vector<std::string>& sources);
    API::MulticastSourceFilter SourceFilterModeGet() const;
    std::vector<std::string> SourceListGet() const;
%enddef

// The settings of a timed filtered listen (IGMPIPMulticastListen, MLDv2IPMulticastListen).
%define %zeph_filtered_listen_schedule
%feature("docstring") SourceFilterSet "Sets the filter mode of the timed listen.\n\n:param filter: ``MulticastSourceFilter_Include`` or ``MulticastSourceFilter_Exclude``\n:type filter: int"
%feature("docstring") SourceFilterGet "The filter mode of the timed listen, as last set.\n\n:rtype: int"
%feature("docstring") MulticastSourcesSet "Sets the source addresses of the timed listen.\n\n:param sources: the addresses\n:type sources: StringList"
%feature("docstring") MulticastSourcesGet "The source addresses of the timed listen, as last set.\n\n:rtype: StringList"
    void SourceFilterSet(API::MulticastSourceFilter filter);
    API::MulticastSourceFilter SourceFilterGet() const;
    void MulticastSourcesSet(std::vector<std::string> sources);
    std::vector<std::string> MulticastSourcesGet() const;
%enddef

// The counters object of a membership protocol (IGMPProtocol, MLDProtocol).
%define %zeph_membership_protocol_info(INFO)
%feature("docstring") ProtocolInfoGet "The protocol's counters, made on the first call.\n\n:rtype: " #INFO
%feature("docstring") ProtocolInfoDestroy "Destroys the protocol's counters.\n\n:param info: the counters\n:type info: " #INFO
    INFO* ProtocolInfoGet();
    void ProtocolInfoDestroy(INFO& info);
%enddef

// The UDP filter and listening time of an endpoint agent's receive analyser (TriggerBasicMobile,
// LatencyBasicMobile, LatencyDistributionMobile): what is unknown is asked from the server until
// it is known. FRAMES says what the analyser does with the frames ("count", "measure").
// The class file sets %zeph_std_int64(duration) for DurationSet.
%define %zeph_agent_udp_filter(FRAMES)
%feature("docstring") FilterSourceAddressGet "The source address of the frames to " FRAMES "; asked from the server until it is known.\n\n:rtype: str"
%feature("docstring") FilterSourceAddressSet "Sets the source address of the frames to " FRAMES ", unchecked.\n\n:param address: the address\n:type address: str"
%feature("docstring") FilterUdpSourcePortGet "The UDP source port of the frames to " FRAMES "; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") FilterUdpSourcePortSet "Sets the UDP source port of the frames to " FRAMES "; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") FilterUdpDestinationPortGet "The UDP port on which the agent listens; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") FilterUdpDestinationPortSet "Sets the UDP port on which the agent listens; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") DurationGet "How long the agent listens, in nanoseconds; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") DurationSet "Sets how long the agent listens; a duration below 1 raises RuntimeError and sends nothing.\n\n:param duration: nanoseconds\n:type duration: int"
    std::string FilterSourceAddressGet() const;
    void FilterSourceAddressSet(const std::string& address);
    int32_t FilterUdpSourcePortGet() const;
    void FilterUdpSourcePortSet(int32_t port);
    int32_t FilterUdpDestinationPortGet() const;
    void FilterUdpDestinationPortSet(int32_t port);
    int64_t DurationGet() const;
    void DurationSet(long long duration);
%enddef

// ---- HTTP endpoints -------------------------------------------------------------------------

// How a getter of a setting that the object may keep asks the server (core/CachedSetting.h).
%define ZEPH_DOC_ASKED_EVERY_CALL "asked from the server on every call"
%enddef
%define ZEPH_DOC_ASKED_WHILE_UNKNOWN "asked from the server only while unknown (a value set here is known)"
%enddef

// The TCP options of an HTTP endpoint (TCPOptions: the HTTP client and server, the multi-client
// and the multi-server), which differ in how their getters ask the server: MSS for the maximum
// segment size, ASKED for the initial window, the scaling switch, the slow-start threshold and
// the algorithm, SCALE for the scaling value. PRAGUE_CONST is the qualifier of
// TcpPragueIsEnabled as the argument errors name its object ('API::HTTPServer *' or '... const *').
%define %zeph_tcp_options(MSS, ASKED, SCALE, PRAGUE_CONST)
%feature("docstring") MaximumSegmentSizeSet "Sets the maximum segment size of the TCP connections.\n\n:param size: bytes\n:type size: int"
%feature("docstring") MaximumSegmentSizeGet "The maximum segment size of the TCP connections, in bytes; " MSS ".\n\n:rtype: int"
%feature("docstring") ReceiveWindowInitialSizeSet "Sets the initial receive window of the TCP connections.\n\n:param size: bytes\n:type size: int"
%feature("docstring") ReceiveWindowInitialSizeGet "The initial receive window of the TCP connections, in bytes; " ASKED ".\n\n:rtype: int"
%feature("docstring") ReceiveWindowScalingEnable "Switches receive window scaling on or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") ReceiveWindowScalingIsEnabled "Whether receive window scaling is on; " ASKED ".\n\n:rtype: bool"
%feature("docstring") ReceiveWindowScalingValueSet "Sets the receive window scale.\n\n:param value: the shift count of the window\n:type value: int"
%feature("docstring") ReceiveWindowScalingValueGet "The receive window scale, a shift count; " SCALE ".\n\n:rtype: int"
%feature("docstring") SlowStartThresholdSet "Sets the slow-start threshold of the TCP connections.\n\n:param threshold: bytes\n:type threshold: int"
%feature("docstring") SlowStartThresholdGet "The slow-start threshold of the TCP connections, in bytes; " ASKED ".\n\n:rtype: int"
%feature("docstring") TcpCongestionAvoidanceAlgorithmSet "Sets the congestion-avoidance algorithm; a value that names none is refused before anything is sent.\n\n:param algorithm: one of the ``TCPCongestionAvoidanceAlgorithm_`` constants\n:type algorithm: int"
%feature("docstring") TcpCongestionAvoidanceAlgorithmGet "The congestion-avoidance algorithm, one of the ``TCPCongestionAvoidanceAlgorithm_`` constants; " ASKED ".\n\n:rtype: int"
%feature("docstring") TcpPragueEnable "Switches TCP Prague on or off.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") TcpPragueIsEnabled "Whether TCP Prague is on; asked from the server until it is set here.\n\n:rtype: bool"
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
    bool TcpPragueIsEnabled() PRAGUE_CONST;
%enddef

// The sampling of the HTTP and TCP histories of an HTTP endpoint's sessions (HTTPHistorySampling:
// the HTTP client and server), each asked once, then kept. WHOSE names the sessions ("the
// request", "each session").
%define %zeph_http_history_sampling(WHOSE)
%feature("docstring") HistorySamplingIntervalDurationGet "The sampling interval of the HTTP history of " WHOSE ", in nanoseconds; " ZEPH_DOC_ASKED_WHILE_UNKNOWN ".\n\n:rtype: int"
%feature("docstring") HistorySamplingBufferLengthGet "The number of samples that the server keeps of the HTTP history of " WHOSE "; " ZEPH_DOC_ASKED_WHILE_UNKNOWN ".\n\n:rtype: int"
%feature("docstring") HistorySamplingIntervalDurationSet "Sets the sampling interval of the HTTP history of " WHOSE ".\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HistorySamplingBufferLengthSet "Sets the number of samples that the server keeps of the HTTP history of " WHOSE ".\n\n:param length: samples\n:type length: int"
%feature("docstring") TcpHistorySamplingIntervalDurationGet "The sampling interval of the TCP history of " WHOSE ", in nanoseconds; " ZEPH_DOC_ASKED_WHILE_UNKNOWN ".\n\n:rtype: int"
%feature("docstring") TcpHistorySamplingBufferLengthGet "The number of samples that the server keeps of the TCP history of " WHOSE "; " ZEPH_DOC_ASKED_WHILE_UNKNOWN ".\n\n:rtype: int"
%feature("docstring") TcpHistorySamplingIntervalDurationSet "Sets the sampling interval of the TCP history of " WHOSE ".\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") TcpHistorySamplingBufferLengthSet "Sets the number of samples that the server keeps of the TCP history of " WHOSE ".\n\n:param length: samples\n:type length: int"
    int64_t HistorySamplingIntervalDurationGet() const;
    int64_t HistorySamplingBufferLengthGet() const;
    void HistorySamplingIntervalDurationSet(int64_t duration);
    void HistorySamplingBufferLengthSet(int64_t length);
    int64_t TcpHistorySamplingIntervalDurationGet() const;
    int64_t TcpHistorySamplingBufferLengthGet() const;
    void TcpHistorySamplingIntervalDurationSet(int64_t duration);
    void TcpHistorySamplingBufferLengthSet(int64_t length);
%enddef

// The server's address and port and the local port of a TCP client (an HTTP client, the telnet
// client), declared without docstrings: each client documents them in its own terms.
%define %zeph_remote_and_local_ports
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int32_t port);
    int32_t RemotePortGet() const;
    void LocalPortSet(int32_t port);
    int32_t LocalPortGet() const;
%enddef

// The request of an HTTP client (HTTPClientCore: on a port, HTTPClient; of an endpoint agent,
// HTTPClientMobile). The forms differ in how a port number is checked (PORT_CHECK) and whether
// an unknown server address or port is asked again (UNKNOWN); the method, the rate limit and the
// type of service are this side's copies and never asked.
%define %zeph_http_client_request(PORT_CHECK, UNKNOWN)
%feature("docstring") RequestStatusGet "The request's status, asked from the server: one of the ``HTTPRequestStatus_`` constants.\n\n:rtype: int"
%feature("docstring") RequestSizeSet "Bounds the request by a size; the request's duration reads 0 from then on.\n\n:param bytes: bytes\n:type bytes: int"
%feature("docstring") RequestSizeGet "The requested size in bytes; 0 when the request is bounded by a duration.\n\n:rtype: int"
%feature("docstring") RequestDurationSet "Bounds the request by a duration; the request's size reads 0 from then on.\n\n:param nanoseconds: nanoseconds\n:type nanoseconds: int"
%feature("docstring") RequestDurationGet "The requested duration in nanoseconds; 0 when the request is bounded by a size.\n\n:rtype: int"
%feature("docstring") RequestRateLimitSet "Limits the request's rate; 0 is no limit.\n\n:param bytesPerSecond: bytes per second\n:type bytesPerSecond: int"
%feature("docstring") RequestRateLimitGet "The request's rate limit in bytes per second, as last set (0, no limit, for a new client).\n\n:rtype: int"
%feature("docstring") HttpMethodSet "Sets the request's method; a value or text that names none is refused before anything is sent.\n\n:param method: one of the ``HTTPRequestMethod_`` constants, or its name in any case\n:type method: int or str"
%feature("docstring") HttpMethodGet "The request's method as last set (GET for a new client): one of the ``HTTPRequestMethod_`` constants.\n\n:rtype: int"
%feature("docstring") RemoteAddressSet "Sets the HTTP server's address.\n\n:param address: the address\n:type address: str"
%feature("docstring") RemoteAddressGet "The HTTP server's address; " UNKNOWN ".\n\n:rtype: str"
%feature("docstring") RemotePortSet "Sets the HTTP server's TCP port; " PORT_CHECK ".\n\n:param port: the port\n:type port: int"
%feature("docstring") RemotePortGet "The HTTP server's TCP port; " UNKNOWN ".\n\n:rtype: int"
%feature("docstring") LocalPortSet "Sets the TCP source port of the request; " PORT_CHECK ".\n\n:param port: the port\n:type port: int"
%feature("docstring") LocalPortGet "The TCP source port of the request, asked from the server.\n\n:rtype: int"
%feature("docstring") TypeOfServiceSet "Sets the IPv4 type of service or IPv6 traffic class of the request's packets.\n\n:param value: the field\n:type value: int"
%feature("docstring") TypeOfServiceGet "The IPv4 type of service or IPv6 traffic class of the request's packets, as last set (0 for a new client).\n\n:rtype: int"
%feature("docstring") ClientIdGet "The client's identifier, asked from the server.\n\n:rtype: str"
%feature("docstring") ServerIdGet "The HTTP server's identifier, asked from the server.\n\n:rtype: str"
%feature("docstring") ServerClientIdGet "The identifier under which the HTTP server knows this client; asked once, then kept.\n\n:rtype: str"
%feature("docstring") HttpSessionInfoGet "The session information of the request; made on first use, then the same object.\n\n:rtype: HTTPSessionInfo"
%feature("docstring") HttpSessionInfoDestroy "Releases the session information; the next HttpSessionInfoGet makes a new one."
%feature("docstring") ResultGet "The cumulative HTTP counters of the request's session (of its session information).\n\n:rtype: HTTPResultSnapshot"
%feature("docstring") ResultHistoryGet "The sampled HTTP counters of the request's session (of its session information).\n\n:rtype: HTTPResultHistory"
    HTTPRequestStatus RequestStatusGet() const;
    void RequestSizeSet(int64_t bytes);
    int64_t RequestSizeGet() const;
    void RequestDurationSet(int64_t nanoseconds);
    int64_t RequestDurationGet() const;
    void RequestRateLimitSet(int64_t bytesPerSecond);
    int64_t RequestRateLimitGet() const;
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;
    %zeph_remote_and_local_ports
    void TypeOfServiceSet(int32_t value);
    int32_t TypeOfServiceGet() const;
    std::string ClientIdGet() const;
    std::string ServerIdGet() const;
    std::string ServerClientIdGet() const;
    HTTPSessionInfo* HttpSessionInfoGet();
    void HttpSessionInfoDestroy();
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();
%enddef

// The aggregate results of an HTTP multi-session endpoint (HTTPMultiResults: the multi-client
// and the multi-server) with its Start and Stop, whose texts STARTS and STOPS give.
%define %zeph_http_multi_results(STARTS, STOPS)
%feature("docstring") Start STARTS
%feature("docstring") Stop STOPS
%feature("docstring") SamplingIntervalDurationGet "The server's sampling interval of the aggregate counters, in nanoseconds; " ZEPH_DOC_ASKED_WHILE_UNKNOWN ".\n\n:rtype: int"
%feature("docstring") SamplingIntervalDurationSet "Sets the server's sampling interval of the aggregate counters.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") SamplingBufferLengthGet "The number of samples of the aggregate counters that the server keeps; " ZEPH_DOC_ASKED_WHILE_UNKNOWN ".\n\n:rtype: int"
%feature("docstring") SamplingBufferLengthSet "Sets the number of samples of the aggregate counters that the server keeps.\n\n:param length: samples\n:type length: int"
%feature("docstring") ResultGet "The cumulative aggregate counters, made (and refreshed) on first request.\n\n:rtype: HTTPMultiResultSnapshot"
%feature("docstring") ResultHistoryGet "The sampled aggregate counters, made (and refreshed) on first request.\n\n:rtype: HTTPMultiResultHistory"
    void Start();
    void Stop();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    HTTPMultiResultSnapshot* ResultGet();
    HTTPMultiResultHistory* ResultHistoryGet();
%enddef

// ---- transmit streams and frames --------------------------------------------------------------

// The settings, frames and counters of a transmit stream (StreamCommon: a port's Stream, an
// endpoint agent's StreamMobile). FRAME is the class of its frames; COUNT_SET documents
// NumberOfFramesSet and RESULT ResultGet, in which the two forms differ.
%define %zeph_stream_common(FRAME, COUNT_SET, RESULT)
%feature("docstring") NumberOfFramesGet "The number of frames to send, as last accepted by the server (100 for a new stream).\n\n:rtype: int"
%feature("docstring") NumberOfFramesSet COUNT_SET
%feature("docstring") InterFrameGapGet "The gap between frames in nanoseconds, as last accepted by the server (10 ms for a new stream).\n\n:rtype: int"
%feature("docstring") InterFrameGapSet "Sets the gap between frames.\n\n:param gap: nanoseconds\n:type gap: int"
%feature("docstring") InitialTimeToWaitGet "The wait before the first frame in nanoseconds, as last accepted by the server (0 for a new stream).\n\n:rtype: int"
%feature("docstring") InitialTimeToWaitSet "Sets the wait before the first frame.\n\n:param wait: nanoseconds\n:type wait: int"
%feature("docstring") ResultClear "Resets the stream's counters on the server and clears its result objects."
%feature("docstring") ResultGet RESULT
%feature("docstring") ResultHistoryGet "The stream's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: StreamResultHistory"
%feature("docstring") FrameAdd "Adds a frame at the end of the stream.\n\n:rtype: " #FRAME
%feature("docstring") FrameGet "The stream's frames in the order they were added.\n\n:rtype: " #FRAME "List"
%feature("docstring") FrameDestroy "Removes a frame from the stream and from the server; a frame of another stream is ignored.\n\n:param frame: the frame\n:type frame: " #FRAME
    int64 NumberOfFramesGet() const;
    void NumberOfFramesSet(int64 count);
    int64 InterFrameGapGet() const;
    void InterFrameGapSet(int64 gap);
    int64 InitialTimeToWaitGet() const;
    void InitialTimeToWaitSet(int64 wait);
    void ResultClear();
    StreamResultSnapshot* ResultGet();
    StreamResultHistory* ResultHistoryGet();
    FRAME* FrameAdd();
    std::vector<API::FRAME*> FrameGet() const;
    void FrameDestroy(FRAME& frame);
%enddef

// The time tag and counters of a frame (FrameCommon: a port stream's Frame, an endpoint agent's
// FrameMobile).
%define %zeph_frame_common
%feature("docstring") FrameTagTimeGet "The frame's time tag; made (and switched off) on first use, then the same object.\n\n:rtype: FrameTagTx"
%feature("docstring") ResultClear "Resets the frame's counters on the server and clears its result objects."
%feature("docstring") ResultGet "The frame's counters; made and refreshed on first use, then the same object.\n\n:rtype: FrameResultSnapshot"
%feature("docstring") ResultHistoryGet "The frame's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: FrameResultHistory"
    FrameTagTx* FrameTagTimeGet();
    void ResultClear();
    FrameResultSnapshot* ResultGet();
    FrameResultHistory* ResultHistoryGet();
%enddef

// One field that the server can fill in before each transmission of a frame (LAYER "L3" or
// "L4", FIELD Checksum or Length; WHAT names it), under its two pairs of names: XEnable and XGet,
// and the older SetX and IsXEnabled that scripts keep calling.
%define %zeph_frame_auto_field(LAYER, FIELD, WHAT)
%feature("docstring") LAYER ## Auto ## FIELD ## Enable "Lets the server fill in the " WHAT " before each transmission, or not.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") LAYER ## Auto ## FIELD ## Get "Whether the server fills in the " WHAT ".\n\n:rtype: bool"
%feature("docstring") Set ## LAYER ## Auto ## FIELD "Private: the same as " #LAYER "Auto" #FIELD "Enable."
%feature("docstring") Is ## LAYER ## Auto ## FIELD ## Enabled "Private: the same as " #LAYER "Auto" #FIELD "Get."
    void LAYER ## Auto ## FIELD ## Enable(bool enable);
    bool LAYER ## Auto ## FIELD ## Get() const;
    void Set ## LAYER ## Auto ## FIELD(bool enable);
    bool Is ## LAYER ## Auto ## FIELD ## Enabled() const;
%enddef

// ---- PPP ------------------------------------------------------------------------------------

// Opening and closing a PPP network control protocol (PPPNetworkControlProtocol: IPCP, IPv6CP).
%define %zeph_ppp_open_close
%feature("docstring") Open "Opens the protocol."
%feature("docstring") Close "Closes the protocol."
    void Open();
    void Close();
%enddef

// ---- DHCP clients ---------------------------------------------------------------------------

// The release and the retransmission policy of a DHCP client (DHCPv4Protocol, DHCPv6Protocol),
// each asked from the server on every call.
%define %zeph_dhcp_release
%feature("docstring") Release "Releases the leased address."
%feature("docstring") ReleaseEnable "Sets whether the address is released at the end.\n\n:param enable: the switch\n:type enable: bool"
%feature("docstring") ReleaseIsEnabled "Whether the address is released at the end, asked from the server.\n\n:rtype: bool"
    void Release();
    void ReleaseEnable(bool enable);
    bool ReleaseIsEnabled() const;
%enddef
%define %zeph_dhcp_policy
%feature("docstring") RetransmissionPolicyGet "The retransmission policy, asked from the server: one of the ``RetransmissionPolicy_`` constants.\n\n:rtype: int"
%feature("docstring") RetransmissionPolicySet "Sets the retransmission policy: ``RetransmissionPolicy_RfcSuggested`` or ``RetransmissionPolicy_FixedTiming``.\n\n:param policy: the policy\n:type policy: int"
    RetransmissionPolicy RetransmissionPolicyGet() const;
    void RetransmissionPolicySet(RetransmissionPolicy policy);
%enddef

// The retransmission settings of one message of a DHCP client: MESSAGE names the message
// (Discover, Solicit, ...), ANSWER the server's answer the client waits for ("an Offer"). The
// getters ask the server on every call. The DHCPv4 client has the first wait and the retries, the
// DHCPv6 client besides the longest wait between two transmissions and the longest time of the
// whole exchange, in this order.
%define %zeph_dhcp_first_wait(MESSAGE, ANSWER)
%feature("docstring") MESSAGE ## InitialTimeoutSet "Sets how long the client first waits for " ANSWER " to a " #MESSAGE " before it sends the " #MESSAGE " again.\n\n:param nanoseconds: nanoseconds\n:type nanoseconds: int"
%feature("docstring") MESSAGE ## InitialTimeoutGet "How long the client first waits for " ANSWER " to a " #MESSAGE ", in nanoseconds; asked from the server.\n\n:rtype: int"
    void MESSAGE ## InitialTimeoutSet(int64_t nanoseconds);
    int64_t MESSAGE ## InitialTimeoutGet() const;
%enddef
%define %zeph_dhcp_retries(MESSAGE)
%feature("docstring") MESSAGE ## MaxRetriesSet "Sets how many times the client sends a " #MESSAGE " again at most.\n\n:param retries: the number of retransmissions\n:type retries: int"
%feature("docstring") MESSAGE ## MaxRetriesGet "How many times the client sends a " #MESSAGE " again at most; asked from the server.\n\n:rtype: int"
    void MESSAGE ## MaxRetriesSet(int32_t retries);
    int32_t MESSAGE ## MaxRetriesGet() const;
%enddef
%define %zeph_dhcp_first_wait_and_retries(MESSAGE, ANSWER)
%zeph_dhcp_first_wait(MESSAGE, ANSWER)
%zeph_dhcp_retries(MESSAGE)
%enddef
%define %zeph_dhcpv6_retransmission(MESSAGE, ANSWER)
%zeph_dhcp_first_wait(MESSAGE, ANSWER)
%feature("docstring") MESSAGE ## MaxTimeoutSet "Sets the longest wait between two transmissions of a " #MESSAGE ", which the waits grow up to.\n\n:param nanoseconds: nanoseconds\n:type nanoseconds: int"
%feature("docstring") MESSAGE ## MaxTimeoutGet "The longest wait between two transmissions of a " #MESSAGE ", in nanoseconds; asked from the server.\n\n:rtype: int"
    void MESSAGE ## MaxTimeoutSet(int64_t nanoseconds);
    int64_t MESSAGE ## MaxTimeoutGet() const;
%zeph_dhcp_retries(MESSAGE)
%feature("docstring") MESSAGE ## MaxDurationSet "Sets how long the client sends a " #MESSAGE " again at most, counted from the first.\n\n:param nanoseconds: nanoseconds\n:type nanoseconds: int"
%feature("docstring") MESSAGE ## MaxDurationGet "How long the client sends a " #MESSAGE " again at most, in nanoseconds; asked from the server.\n\n:rtype: int"
    void MESSAGE ## MaxDurationSet(int64_t nanoseconds);
    int64_t MESSAGE ## MaxDurationGet() const;
%enddef

// The sizes of a growing and of a random size modifier (SizeModifier: a stream's, which writes
// them into every frame of the stream, and a frame's). TYPE is the integer type of the values
// as argument errors name it; LIMIT says what bounds the step and the iteration, WRITES what a
// setter does besides sending.
%define %zeph_random_sizes(TYPE, WRITES)
%feature("docstring") MinimumGet "The smallest size drawn, in bytes.\n\n:rtype: int"
%feature("docstring") MinimumSet "Sets the smallest size drawn (60 up to the port's largest frame)" WRITES ".\n\n:param minimum: bytes\n:type minimum: int"
%feature("docstring") MaximumGet "The largest size drawn, in bytes.\n\n:rtype: int"
%feature("docstring") MaximumSet "Sets the largest size drawn (60 up to the port's largest frame)" WRITES ".\n\n:param maximum: bytes\n:type maximum: int"
    TYPE MinimumGet() const;
    void MinimumSet(TYPE minimum);
    TYPE MaximumGet() const;
    void MaximumSet(TYPE maximum);
%enddef
%define %zeph_growing_sizes(TYPE, LIMIT, WRITES)
%feature("docstring") MinimumGet "The size the growth starts from, in bytes.\n\n:rtype: int"
%feature("docstring") MinimumSet "Sets the size the growth starts from (60 up to the port's largest frame)" WRITES ".\n\n:param minimum: bytes\n:type minimum: int"
%feature("docstring") MaximumGet "The largest size, in bytes.\n\n:rtype: int"
%feature("docstring") MaximumSet "Sets the largest size (60 up to the port's largest frame)" WRITES ".\n\n:param maximum: bytes\n:type maximum: int"
%feature("docstring") StepGet "The bytes by which the size grows.\n\n:rtype: int"
%feature("docstring") StepSet "Sets the bytes by which the size grows" LIMIT WRITES ".\n\n:param step: bytes\n:type step: int"
%feature("docstring") IterationGet "How many times each size is sent before it grows.\n\n:rtype: int"
%feature("docstring") IterationSet "Sets how many times each size is sent before it grows" LIMIT WRITES ".\n\n:param iteration: the count\n:type iteration: int"
    TYPE MinimumGet() const;
    void MinimumSet(TYPE minimum);
    TYPE MaximumGet() const;
    void MaximumSet(TYPE maximum);
    TYPE StepGet() const;
    void StepSet(TYPE step);
    TYPE IterationGet() const;
    void IterationSet(TYPE iteration);
%enddef

// ---- receive analysers ------------------------------------------------------------------------

// The filter and the results of a basic receive analyser (BasicAnalyser: the basic triggers, the
// out-of-sequence and basic latency analysers, of a port or an endpoint agent). WHO names the
// analyser ("trigger", "analyser"), CLEAR documents ResultClear, whose order of the two clears
// differs by kind; the class file declares the filter, which the agent forms compose.
%define %zeph_analyser_results(WHO, SNAPSHOT, HISTORY, CLEAR)
%feature("docstring") ResultClear CLEAR
%feature("docstring") ResultGet "The " WHO "'s counters; made and refreshed on first use, then the same object.\n\n:rtype: " #SNAPSHOT
%feature("docstring") ResultHistoryGet "The " WHO "'s sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: " #HISTORY
    void ResultClear();
    SNAPSHOT* ResultGet();
    HISTORY* ResultHistoryGet();
%enddef
%define ZEPH_DOC_CLEARS_RESULTS_THEN_SERVER "Clears the trigger's result objects, then its counters on the server."
%enddef
%define ZEPH_DOC_CLEARS_SERVER_THEN_RESULTS "Clears the analyser's counters on the server, then its result objects."
%enddef
%define ZEPH_DOC_RESTARTS_COUNTING " and restarts counting: the analyser's counters are cleared on the server and here"
%enddef

// The filter of an analyser on a traffic port: the text the server last accepted. RESTARTS says
// what a new filter does to the counting.
%define %zeph_port_filter(WHO, RESTARTS)
%feature("docstring") FilterGet "The filter last accepted by the server (empty for a new " WHO ").\n\n:rtype: str"
%feature("docstring") FilterSet "Sets the filter" RESTARTS ".\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
    void FilterSet(const std::string& filter);
    std::string FilterGet() const;
%enddef

// The buckets and results of a latency distribution analyser (DistributionAnalyser: of a port,
// LatencyDistribution, or an endpoint agent, LatencyDistributionMobile).
%define %zeph_latency_distribution
%feature("docstring") ResultGet "Reads the analyser's counters into a new snapshot; the snapshot of the previous call is gone afterwards.\n\n:rtype: LatencyDistributionResultSnapshot"
%feature("docstring") ResultHistoryGet "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyDistributionResultHistory"
%feature("docstring") ResultClear "Clears the analyser's counters on the server; results already read keep their values until refreshed."
%feature("docstring") BucketCountGet "The number of buckets, asked from the server.\n\n:rtype: int"
%feature("docstring") BucketWidthGet "The width of one bucket in nanoseconds, asked from the server.\n\n:rtype: int"
%feature("docstring") RangeMinimumGet "The lowest latency of the range (counted in), in nanoseconds.\n\n:rtype: int"
%feature("docstring") RangeMaximumGet "The highest latency of the range (counted out), in nanoseconds.\n\n:rtype: int"
%feature("docstring") RangeGet "The range of the buckets as (minimum, maximum) in nanoseconds: a new pair.\n\n:rtype: Int64Pair"
%feature("docstring") RangeSet "Sets the range of the buckets; the server judges it and divides it into buckets.\n\n:param minimum: nanoseconds\n:type minimum: int\n:param maximum: nanoseconds\n:type maximum: int"
    LatencyDistributionResultSnapshot* ResultGet();
    LatencyDistributionResultHistory* ResultHistoryGet();
    void ResultClear();
    int BucketCountGet() const;
    int64_t BucketWidthGet() const;
    int64_t RangeMinimumGet() const;
    int64_t RangeMaximumGet() const;
    std::pair< int64, int64 > RangeGet() const;
    void RangeSet(int64_t minimum, int64_t maximum);
%enddef
