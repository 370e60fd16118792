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

// An echo protocol (EchoProtocol): the sessions of one family on a port's layer 3. An identifier
// that is no 32-bit integer fits no overload of SessionAdd.
%define %zeph_echo_protocol(CLASS, SESSION)
namespace API {
class SESSION;
%zeph_overload_integer(int, identifier)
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
%clear int identifier;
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
