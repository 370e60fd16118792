// The docstrings of the port classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_IPv6Configuration_GatewaySet "Sets the manual IPv6 gateway.\n\n:param gateway: the gateway's address\n:type gateway: str"
%enddef
%define ZEPH_DOC_IPv6Configuration_GatewayGet "The manual IPv6 gateway; all zeros when none is set.\n\n:rtype: str"
%enddef

// A port snapshot's or sample's time and interval are those of its unicast counters.
%define ZEPH_DOC_PORT_UNICAST_TIMESTAMP "The server's time of the reading, in nanoseconds since the epoch (counter ``Timestamp`` of the unicast counters, RxUnicastGet)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%enddef
%define ZEPH_DOC_PORT_UNICAST_INTERVAL "The sampling interval that the reading covers, in nanoseconds (counter ``IntervalDuration`` of the unicast counters, RxUnicastGet)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%enddef

namespace API {

// EthernetConfiguration.i
%feature("docstring") ConvertEthernetEncodingToString "The text of an Ethernet encoding: \"SNAP\" or \"DIX\"; a runtime error for any other value.\n\n:param value: an ``EthernetEncoding_`` constant\n:type value: int\n:rtype: str"
%feature("docstring") ParseEthernetEncoding "The Ethernet encoding named by a text, in any case (\"DIX\" or \"SNAP\"); ``ConfigError`` for any other text.\n\n:param text: the encoding's name\n:type text: str\n:rtype: int (an ``EthernetEncoding_`` constant)"
%feature("docstring") EthernetConfiguration "The Ethernet layer of a traffic port."
%feature("docstring") EthernetConfiguration::MacSet "Sets the port's MAC address on the server.\n\n:param mac: the MAC address, as six hexadecimal pairs\n:type mac: str"
%feature("docstring") EthernetConfiguration::MacGet "The MAC address last set through this object; empty before the first set.\n\n:rtype: str"
%feature("docstring") EthernetConfiguration::TypeSet "Sets the frame encoding; kept on the client, nothing is sent.\n\n:param encoding: an ``EthernetEncoding_`` constant\n:type encoding: int"
%feature("docstring") EthernetConfiguration::TypeGet "The frame encoding; DIX until one is set.\n\n:rtype: int (an ``EthernetEncoding_`` constant)"
%feature("docstring") EthernetConfiguration::IsValidMacAddress "Whether a text is a usable MAC address; asks no server.\n\n:param text: the text to test\n:type text: str\n:rtype: bool"

// IPv4Configuration.i
%feature("docstring") IPv4Configuration "The IPv4 layer of a traffic port."
%feature("docstring") IPv4Configuration::IpSet "Sets the port's IPv4 address; a \"/\" and a prefix length after it set the netmask too.\n\n:param address: the address, optionally with \"/prefix\"\n:type address: str"
%feature("docstring") IPv4Configuration::IpGet "The port's IPv4 address.\n\n:rtype: str"
%feature("docstring") IPv4Configuration::GatewaySet "Sets the port's IPv4 gateway.\n\n:param gateway: the gateway's address\n:type gateway: str"
%feature("docstring") IPv4Configuration::GatewayGet "The port's IPv4 gateway.\n\n:rtype: str"
%feature("docstring") IPv4Configuration::NetmaskSet "Sets the port's netmask.\n\n:param netmask: the netmask in dotted form\n:type netmask: str"
%feature("docstring") IPv4Configuration::NetmaskGet "The port's netmask.\n\n:rtype: str"
%feature("docstring") IPv4Configuration::ProtocolArp "Resolves an IPv4 address with ARP, or collects the answer of an earlier ProtocolArpAsync.\n\n:param address: the IPv4 address\n:type address: str\n:return: the MAC address\n:rtype: str"
%feature("docstring") IPv4Configuration::ProtocolArpAsync "Starts an ARP resolution and returns at once; a later ProtocolArp for the address collects the answer.\n\n:param address: the IPv4 address\n:type address: str"
%feature("docstring") IPv4Configuration::ProtocolGratuitousArpRequest "Sends a gratuitous ARP request for the port's address."
%feature("docstring") IPv4Configuration::ProtocolGratuitousArpReply "Sends a gratuitous ARP reply for the port's address."
%feature("docstring") IPv4Configuration::Resolve "Resolves an IPv4 address to the MAC address to send to, or collects the answer of an earlier ResolveAsync.\n\n:param address: the IPv4 address\n:type address: str\n:return: the MAC address\n:rtype: str"
%feature("docstring") IPv4Configuration::ProtocolIcmpGet "The layer's ICMP echo protocol, made on first use, then the same object.\n\n:rtype: ICMPProtocol"
%feature("docstring") IPv4Configuration::ResolveAsync "Starts a resolution and returns at once; a later Resolve for the address collects the answer.\n\n:param address: the IPv4 address\n:type address: str"
%feature("docstring") IPv4Configuration::ProtocolIgmpGet "The layer's IGMP protocol, made on the first call.\n\n:rtype: IGMPProtocol"
%feature("docstring") IPv4Configuration::ProtocolDhcpGet "The layer's DHCPv4 client; made on first use, then the same object.\n\n:rtype: DHCPv4Protocol"

// IPv6Configuration.i
%feature("docstring") IPv6Configuration "The IPv6 layer of a traffic port."
%feature("docstring") IPv6Configuration::IpManualAdd "Adds a manual IPv6 address; a \"/\" and a prefix length may follow it (64 when absent).\n\n:param address: the address, optionally with \"/prefix\"\n:type address: str"
%feature("docstring") IPv6Configuration::IpManualRemove "Removes a manual IPv6 address.\n\n:param address: the address\n:type address: str"
%feature("docstring") IPv6Configuration::IpManualClear "Removes all manual IPv6 addresses."
%feature("docstring") IPv6Configuration::IpManualGet "The manual IPv6 addresses.\n\n:rtype: StringList"
%feature("docstring") IPv6Configuration::IpStatelessGet "The addresses from stateless autoconfiguration.\n\n:rtype: StringList"
%feature("docstring") IPv6Configuration::IpDhcpGet "The addresses leased through DHCPv6.\n\n:rtype: StringList"
%feature("docstring") IPv6Configuration::GatewaySet ZEPH_DOC_IPv6Configuration_GatewaySet
%feature("docstring") IPv6Configuration::GatewayGet ZEPH_DOC_IPv6Configuration_GatewayGet
%feature("docstring") IPv6Configuration::GatewayManualSet ZEPH_DOC_IPv6Configuration_GatewaySet
%feature("docstring") IPv6Configuration::GatewayManualGet ZEPH_DOC_IPv6Configuration_GatewayGet
%feature("docstring") IPv6Configuration::GatewayAdvertisedGet "The gateways learnt from router advertisements.\n\n:rtype: StringList"
%feature("docstring") IPv6Configuration::IpLinkLocalGet "The port's link-local IPv6 address.\n\n:rtype: str"
%feature("docstring") IPv6Configuration::StatelessAutoconfiguration "Runs stateless autoconfiguration, or waits for the pending asynchronous one, and returns when it finished."
%feature("docstring") IPv6Configuration::StatelessAutoconfigurationAsync "Starts stateless autoconfiguration and returns at once; StatelessAutoconfiguration collects its end."
%feature("docstring") IPv6Configuration::NeighborDiscovery "Resolves an IPv6 address with neighbour discovery.\n\n:param address: the IPv6 address\n:type address: str\n:return: the MAC address\n:rtype: str"
%feature("docstring") IPv6Configuration::Resolve "Resolves an IPv6 address to the MAC address to send to.\n\n:param address: the IPv6 address\n:type address: str\n:return: the MAC address\n:rtype: str"
%feature("docstring") IPv6Configuration::ProtocolIcmpGet "The layer's ICMPv6 echo protocol, made on first use, then the same object.\n\n:rtype: ICMPv6Protocol"
%feature("docstring") IPv6Configuration::SelectSourceAddressFor "The port's source address for a destination.\n\n:param destination: the destination's IPv6 address\n:type destination: str\n:rtype: str"
%feature("docstring") IPv6Configuration::ProtocolMldGet "The layer's MLD protocol, made on the first call.\n\n:rtype: MLDProtocol"
%feature("docstring") IPv6Configuration::ProtocolDhcpGet "The layer's DHCPv6 client; made on first use, then the same object.\n\n:rtype: DHCPv6Protocol"

// Layer2Configuration.i
%feature("docstring") Layer2Configuration "The layer-2 configuration of a traffic port."

// Layer2_5Configuration.i
%feature("docstring") Layer25Configuration "An object between the layer 2 and the layer 3 of a traffic port."

// Layer3Configuration.i
%feature("docstring") Layer3Configuration "The layer-3 configuration of a traffic port."

// Rx.i
%feature("docstring") Rx "A receive-side object of a port: it sees the frames that match its filter."
%feature("docstring") Rx::FilterSet "Private: sets the receive filter of the object.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%feature("docstring") Rx::FilterGet "Private: the receive filter of the object.\n\n:rtype: str"

// VLANTag.i
%feature("docstring") VLANTag "One IEEE 802.1Q tag in a traffic port's stack of VLAN tags."
%feature("docstring") VLANTag::ProtocolIDGet "The tag protocol identifier (TPID); asked from the server on every call where the server stacks tags.\n\n:rtype: int"
%feature("docstring") VLANTag::IDSet "Sets the VLAN identifier.\n\n:param id: the identifier\n:type id: int"
%feature("docstring") VLANTag::IDGet "The VLAN identifier; asked from the server only until it is known.\n\n:rtype: int"
%feature("docstring") VLANTag::PrioritySet "Sets the priority.\n\n:param priority: the priority\n:type priority: int"
%feature("docstring") VLANTag::PriorityGet "The priority; asked from the server only until it is known.\n\n:rtype: int"
%feature("docstring") VLANTag::DropEligibleSet "Sets the drop-eligible indicator.\n\n:param dropEligible: the flag\n:type dropEligible: bool"
%feature("docstring") VLANTag::DropEligibleGet "The drop-eligible indicator; asked from the server only until it is known.\n\n:rtype: bool"

// ZephrodynePort.i
%feature("docstring") ZephrodynePort "A traffic port on an interface of a traffic server."
%feature("docstring") ZephrodynePort::ServerGet "Private: the traffic server of the port's interface.\n\n:rtype: ZephrodyneServer"
%feature("docstring") ZephrodynePort::InterfaceNameGet "The name of the port's interface.\n\n:rtype: str"
%feature("docstring") ZephrodynePort::InterfaceSpeedGet "The speed of the port's interface in bits per second.\n\n:rtype: int"
%feature("docstring") ZephrodynePort::InterfaceSwitchIdGet "The id of the switch of the port's interface.\n\n:rtype: int"
%feature("docstring") ZephrodynePort::MDLMaximumGet "The largest frame size in bytes that the port accepts, asked from the server.\n\n:rtype: int"
%feature("docstring") ZephrodynePort::MDLGet "The port's current maximum frame size in bytes, asked from the server.\n\n:rtype: int"
%feature("docstring") ZephrodynePort::MDLSet "Sets the port's maximum frame size.\n\n:param mdl: frame size in bytes, 0 to 4294967295\n:type mdl: int"
%feature("docstring") ZephrodynePort::Layer2EthIISet "Gives the port an Ethernet layer; ``ConfigError`` when the port already has a layer 2.\n\n:rtype: EthernetConfiguration"
%feature("docstring") ZephrodynePort::Layer2EthIIGet "The port's Ethernet layer; ``ConfigError`` when the port has no layer 2 or another kind.\n\n:rtype: EthernetConfiguration"
%feature("docstring") ZephrodynePort::Layer25VlanAdd "Adds a VLAN tag on top of the port's tags; ``ConfigError`` without a layer 2.\n\n:rtype: VLANTag"
%feature("docstring") ZephrodynePort::Layer25VlanGet "The port's VLAN tags in the order in which they were added.\n\n:rtype: Layer25VlanList"
%feature("docstring") ZephrodynePort::Layer25VlanRemove "Private: takes a VLAN tag out of the port's list; the server keeps it.\n\n:param tag: the tag\n:type tag: VLANTag"
%feature("docstring") ZephrodynePort::Layer25PPPoEAdd "Adds a PPPoE client; ``ConfigError`` without a layer 2.\n\n:rtype: PPPoEClient"
%feature("docstring") ZephrodynePort::Layer25PPPoEGet "The port's PPPoE clients in the order in which they were added.\n\n:rtype: Layer25PPPoEList"
%feature("docstring") ZephrodynePort::Layer25PPPoERemove "Private: takes a PPPoE client out of the port's list; the server keeps it.\n\n:param client: the client\n:type client: PPPoEClient"
%feature("docstring") ZephrodynePort::Layer3IPv4Set "Gives the port an IPv4 layer; ``ConfigError`` without a layer 2 or when it has a layer 3.\n\n:rtype: IPv4Configuration"
%feature("docstring") ZephrodynePort::Layer3IPv4Get "The port's IPv4 layer, or None when its layer 3 is IPv6; ``ConfigError`` without a layer 3.\n\n:rtype: IPv4Configuration"
%feature("docstring") ZephrodynePort::Layer3IPv6Set "Gives the port an IPv6 layer; ``ConfigError`` without a layer 2 or when it has a layer 3.\n\n:rtype: IPv6Configuration"
%feature("docstring") ZephrodynePort::Layer3IPv6Get "The port's IPv6 layer, or None when its layer 3 is IPv4; ``ConfigError`` without a layer 3.\n\n:rtype: IPv6Configuration"
%feature("docstring") ZephrodynePort::Start "Starts the port's traffic."
%feature("docstring") ZephrodynePort::Stop "Stops the port's traffic."
%feature("docstring") ZephrodynePort::ResultGet "The port's receive counters; made and refreshed on first use, then the same object.\n\n:rtype: ZephrodynePortResultSnapshot"
%feature("docstring") ZephrodynePort::ResultHistoryGet "The port's sampled receive counters; made and refreshed on first use, then the same object.\n\n:rtype: ZephrodynePortResultHistory"
%feature("docstring") ZephrodynePort::ResultClear "Clears the port's result objects and resets the server's counters."
%feature("docstring") ZephrodynePort::CapabilityListGet "The port's capabilities, read from the server on first use.\n\n:rtype: CapabilityList"
%feature("docstring") ZephrodynePort::CapabilityGetByName "The capability of exactly that name; ``ConfigError`` when there is none.\n\n:param name: the capability's name\n:type name: str\n:rtype: Capability"
%feature("docstring") ZephrodynePort::TxStreamAdd "Adds a transmit stream to the port.\n\n:rtype: Stream"
%feature("docstring") ZephrodynePort::TxStreamGet "The port's transmit streams in the order they were added.\n\n:rtype: StreamList"
%feature("docstring") ZephrodynePort::RxTriggerBasicAdd "Adds a basic trigger to the port; it starts with the empty filter and cleared counters.\n\n:rtype: TriggerBasic"
%feature("docstring") ZephrodynePort::RxTriggerBasicGet "The port's basic triggers in the order they were added.\n\n:rtype: TriggerBasicList"
%feature("docstring") ZephrodynePort::RxTriggerBasicRemove "Removes a basic trigger (its results with it) from the port and the server; a trigger of another port is ignored.\n\n:param trigger: the trigger\n:type trigger: TriggerBasic"
%feature("docstring") ZephrodynePort::RxOutOfSequenceBasicAdd "Adds an out-of-sequence analyser to the port; it starts with the empty filter and cleared counters.\n\n:rtype: OutOfSequence"
%feature("docstring") ZephrodynePort::RxOutOfSequenceBasicGet "The port's out-of-sequence analysers in the order they were added.\n\n:rtype: OutOfSequenceList"
%feature("docstring") ZephrodynePort::RxOutOfSequenceBasicRemove "Removes an out-of-sequence analyser (its results with it) from the port and the server; one of another port is ignored.\n\n:param analyser: the analyser\n:type analyser: OutOfSequence"
%feature("docstring") ZephrodynePort::RxLatencyBasicAdd "Adds a basic latency analyser to the port; it starts with the empty filter and cleared counters.\n\n:rtype: LatencyBasic"
%feature("docstring") ZephrodynePort::RxLatencyBasicGet "The port's basic latency analysers in the order they were added.\n\n:rtype: LatencyBasicList"
%feature("docstring") ZephrodynePort::RxLatencyBasicRemove "Removes a basic latency analyser (its results with it) from the port and the server; one of another port is ignored.\n\n:param analyser: the analyser\n:type analyser: LatencyBasic"
%feature("docstring") ZephrodynePort::RxLatencyDistributionAdd "Adds a latency distribution analyser to the port; it starts with the empty filter and the server's range.\n\n:rtype: LatencyDistribution"
%feature("docstring") ZephrodynePort::RxLatencyDistributionGet "The port's latency distribution analysers in the order they were added.\n\n:rtype: LatencyDistributionList"
%feature("docstring") ZephrodynePort::RxLatencyDistributionRemove "Removes a latency distribution analyser (its results with it) from the port and the server; one of another port is ignored.\n\n:param analyser: the analyser\n:type analyser: LatencyDistribution"
%feature("docstring") ZephrodynePort::RxTriggerSizeDistributionAdd "Adds a frame size distribution trigger to the port; it starts with the empty filter.\n\n:rtype: TriggerSizeDistribution"
%feature("docstring") ZephrodynePort::RxTriggerSizeDistributionGet "The port's frame size distribution triggers in the order they were added.\n\n:rtype: TriggerSizeDistributionList"
%feature("docstring") ZephrodynePort::RxTriggerSizeDistributionRemove "Removes a frame size distribution trigger (its snapshot with it) from the port and the server; one of another port is ignored.\n\n:param trigger: the trigger\n:type trigger: TriggerSizeDistribution"
%feature("docstring") ZephrodynePort::TxStreamRemove "Removes a transmit stream (its frames and results with it) from the port and the server; a stream of another port is ignored.\n\n:param stream: the stream\n:type stream: Stream"
%feature("docstring") ZephrodynePort::RxCaptureBasicAdd "Adds a frame capture to the port.\n\n:rtype: CaptureRawPacket"
%feature("docstring") ZephrodynePort::RxCaptureBasicGet "The port's captures in the order in which they were added.\n\n:rtype: CaptureRawPacketList"
%feature("docstring") ZephrodynePort::RxCaptureBasicRemove "Removes one of the port's captures (with its frames); another capture is left alone.\n\n:param capture: the capture\n:type capture: CaptureRawPacket"
%feature("docstring") ZephrodynePort::ProtocolHttpServerAdd "Adds an HTTP server to the port.\n\n:rtype: HTTPServer"
%feature("docstring") ZephrodynePort::ProtocolHttpServerGet "The port's HTTP servers in the order in which they were added.\n\n:rtype: HTTPServerList"
%feature("docstring") ZephrodynePort::ProtocolHttpServerRemove "Removes one of the port's HTTP servers; another server is left alone.\n\n:param server: the server\n:type server: HTTPServer"
%feature("docstring") ZephrodynePort::ProtocolHttpClientAdd "Adds an HTTP client to the port.\n\n:rtype: HTTPClient"
%feature("docstring") ZephrodynePort::ProtocolHttpClientGet "The port's HTTP clients in the order in which they were added.\n\n:rtype: HTTPClientList"
%feature("docstring") ZephrodynePort::TunnelTcpAdd "Adds a TCP tunnel to the port.\n\n:rtype: TCPTunnel"
%feature("docstring") ZephrodynePort::TunnelTcpGet "The port's TCP tunnels in the order in which they were added.\n\n:rtype: TCPTunnelList"
%feature("docstring") ZephrodynePort::TunnelTcpRemove "Removes one of the port's TCP tunnels, stopping it first; another tunnel is left alone.\n\n:param tunnel: the tunnel\n:type tunnel: TCPTunnel"
%feature("docstring") ZephrodynePort::ProtocolTelnetClientAdd "Adds a telnet client to the port; ``ConfigError`` without a layer-3 configuration.\n\n:rtype: TelnetClient"
%feature("docstring") ZephrodynePort::ProtocolTelnetClientGet "The port's telnet clients in the order in which they were added.\n\n:rtype: TelnetClientList"
%feature("docstring") ZephrodynePort::ProtocolTelnetClientRemove "Removes one of the port's telnet clients; another client is left alone.\n\n:param client: the client\n:type client: TelnetClient"
%feature("docstring") ZephrodynePort::ProtocolHttpClientRemove "Removes one of the port's HTTP clients; another client is left alone.\n\n:param client: the client\n:type client: HTTPClient"
%feature("docstring") ZephrodynePort::ProtocolHttpMultiClientAdd "Adds an HTTP multi-client to the port.\n\n:rtype: HTTPMultiClient"
%feature("docstring") ZephrodynePort::ProtocolHttpMultiClientGet "The port's HTTP multi-clients in the order in which they were added.\n\n:rtype: HTTPMultiClientList"
%feature("docstring") ZephrodynePort::ProtocolHttpMultiClientRemove "Removes one of the port's HTTP multi-clients; another one is left alone.\n\n:param client: the multi-client\n:type client: HTTPMultiClient"
%feature("docstring") ZephrodynePort::ProtocolHttpMultiServerAdd "Adds an HTTP multi-server to the port.\n\n:rtype: HTTPMultiServer"
%feature("docstring") ZephrodynePort::ProtocolHttpMultiServerGet "The port's HTTP multi-servers in the order in which they were added.\n\n:rtype: HTTPMultiServerList"
%feature("docstring") ZephrodynePort::ProtocolHttpMultiServerRemove "Removes one of the port's HTTP multi-servers; another one is left alone.\n\n:param server: the multi-server\n:type server: HTTPMultiServer"
%feature("docstring") ZephrodynePort::CapabilityIsSupported ZEPH_DOC_WhetherCapabilityNameSupported

// ZephrodynePortResultData.i
%feature("docstring") ZephrodynePortResultData "One sample of a traffic port's result history: its unicast, broadcast and all-frames counters."
%feature("docstring") ZephrodynePortResultData::RxUnicastGet "The sample's unicast counters.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultData::RxBroadcastGet "The sample's broadcast counters.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultData::RxAllGet "The sample's counters of all frames.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultData::TimestampGet ZEPH_DOC_PORT_UNICAST_TIMESTAMP
%feature("docstring") ZephrodynePortResultData::IntervalDurationGet ZEPH_DOC_PORT_UNICAST_INTERVAL

// ZephrodynePortResultHistory.i
%feature("docstring") ZephrodynePortResultHistory "The receive counters of a traffic port sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") ZephrodynePortResultHistory::SamplingIntervalDurationGet "The server's sampling interval in nanoseconds.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultHistory::SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") ZephrodynePortResultHistory::SamplingBufferLengthGet "The number of samples that the server keeps.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultHistory::SamplingBufferLengthSet "Sets the number of samples that the server keeps.\n\n:param length: samples\n:type length: int"

// ZephrodynePortResultRxData.i
%feature("docstring") ZephrodynePortResultRxData "The counters of one receive class of a traffic port: unicast, broadcast or all frames."
%feature("docstring") ZephrodynePortResultRxData::TimestampFirstGet "The time of the first frame counted, in nanoseconds since the epoch (counter ``TimestampFirst``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::TimestampLastGet "The time of the last frame counted, in nanoseconds since the epoch (counter ``TimestampLast``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::TimestampGet "The server's time of the reading, in nanoseconds since the epoch (counter ``Timestamp``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::PacketCountGet "The number of frames received (counter ``PacketCount``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::ByteCountGet "The bytes of the frames received, without their frame check sequences (counter ``ByteCount``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::ByteCountWithCRCGet "The bytes of the frames received with 4 bytes of frame check sequence each (counters ``ByteCount`` + 4 x ``PacketCount``); ``DomainError`` naming the first that the reading lacks.\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::FramesizeMinimumGet "The size of the smallest frame received, in bytes (counter ``FramesizeMinimum``, its low 32 bits)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::FramesizeMaximumGet "The size of the largest frame received, in bytes (counter ``FramesizeMaximum``, its low 32 bits)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ZephrodynePortResultRxData::IntervalDurationGet "The sampling interval that the reading covers, in nanoseconds (counter ``IntervalDuration``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ConvertCounterType "The name of a receive class: RxBroadcast, RxUnicast or RxAll; UNKNOWN for any other value.\n\n:param type: a ``ZephrodynePortResultRxData.CounterType_`` constant\n:type type: int\n:rtype: str"

// ZephrodynePortResultSnapshot.i
%feature("docstring") ZephrodynePortResultSnapshot "The receive counters of a traffic port as of its last refresh."
%feature("docstring") ZephrodynePortResultSnapshot::Clear "Drops the counters until the next refresh; sends nothing."
%feature("docstring") ZephrodynePortResultSnapshot::RxUnicastGet "The unicast counters.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultSnapshot::RxBroadcastGet "The broadcast counters.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultSnapshot::RxAllGet "The counters of all frames.\n\n:rtype: ZephrodynePortResultRxData"
%feature("docstring") ZephrodynePortResultSnapshot::TimestampGet ZEPH_DOC_PORT_UNICAST_TIMESTAMP
%feature("docstring") ZephrodynePortResultSnapshot::IntervalDurationGet ZEPH_DOC_PORT_UNICAST_INTERVAL
%feature("docstring") ZephrodynePortResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch; 0 after Clear.\n\n:rtype: int"

}  // namespace API
