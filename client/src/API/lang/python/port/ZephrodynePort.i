// Traffic ports. Ports are created and destroyed through their server or interface; scripts
// reach a port's frame size, start and stop, results and capabilities here. Everything a port
// hands out (its server, capabilities, result objects) stays owned by the port or the object
// tree: the proxies do not own their objects.

%{
#include "port/ZephrodynePort.h"
#include "core/Capability.h"
#include "port/ZephrodynePortResultHistory.h"
#include "port/ZephrodynePortResultSnapshot.h"
#include "session/ZephrodyneServer.h"
#include "port/EthernetConfiguration.h"
#include "port/VLANTag.h"
#include "access/PPPoEClient.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"
#include "stream/Stream.h"
#include "capture/CaptureRawPacket.h"
#include "http/HTTPClient.h"
#include "http/HTTPServer.h"
#include "httpmulti/HTTPMultiClient.h"
#include "httpmulti/HTTPMultiServer.h"
#include "trigger/OutOfSequence.h"
#include "trigger/TriggerBasic.h"
#include "trigger/TriggerSizeDistribution.h"
#include "tcp/TCPTunnel.h"
#include "tcp/TelnetClient.h"
#include "latency/LatencyBasic.h"
#include "latency/LatencyDistribution.h"
%}

namespace API {

class Capability;
class ZephrodynePortResultHistory;
class ZephrodynePortResultSnapshot;
class ZephrodyneServer;
class EthernetConfiguration;
class VLANTag;
class PPPoEClient;
class IPv4Configuration;
class IPv6Configuration;
class Stream;
class CaptureRawPacket;
class HTTPClient;
class HTTPServer;
class HTTPMultiClient;
class HTTPMultiServer;
class TriggerBasic;
class OutOfSequence;
class TriggerSizeDistribution;
class TCPTunnel;
class TelnetClient;
class LatencyBasic;
class LatencyDistribution;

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
%feature("docstring") ZephrodynePort::CapabilityIsSupported "Whether the capability of that name is supported; False for an unknown name.\n\n:param name: the capability's name\n:type name: str\n:rtype: bool"

class ZephrodynePort : public AbstractObject {
public:
    ZephrodyneServer* ServerGet();
    const std::string& InterfaceNameGet() const;
    int64_t InterfaceSpeedGet() const;
    int64_t InterfaceSwitchIdGet() const;

    u_int32 MDLMaximumGet() const;
    u_int32 MDLGet() const;
    void MDLSet(u_int32 mdl);

    std::vector<API::Capability*> CapabilityListGet() const;
    Capability* CapabilityGetByName(const std::string& name) const;
    bool CapabilityIsSupported(const std::string& name) const;

    // The layer getters are const in the API, but their script functions name the port as
    // modifiable, like every port function other than the interface, frame size and capability
    // queries.
    EthernetConfiguration* Layer2EthIISet();
    EthernetConfiguration* Layer2EthIIGet();

    VLANTag* Layer25VlanAdd();
    std::vector<API::VLANTag*> Layer25VlanGet();
    void Layer25VlanRemove(VLANTag& tag);
    PPPoEClient* Layer25PPPoEAdd();
    std::vector<API::PPPoEClient*> Layer25PPPoEGet();
    void Layer25PPPoERemove(PPPoEClient& client);

    IPv4Configuration* Layer3IPv4Set();
    IPv4Configuration* Layer3IPv4Get();
    IPv6Configuration* Layer3IPv6Set();
    IPv6Configuration* Layer3IPv6Get();

    void Start();
    void Stop();

    ZephrodynePortResultSnapshot* ResultGet();
    ZephrodynePortResultHistory* ResultHistoryGet();
    void ResultClear();

    // The list getters are const in the API but name the port as modifiable, like the layer getters.
    Stream* TxStreamAdd();
    std::vector<API::Stream*> TxStreamGet();
    void TxStreamRemove(Stream& stream);

    CaptureRawPacket* RxCaptureBasicAdd();
    std::vector<API::CaptureRawPacket*> RxCaptureBasicGet();
    void RxCaptureBasicRemove(CaptureRawPacket& capture);
    HTTPServer* ProtocolHttpServerAdd();
    std::vector<API::HTTPServer*> ProtocolHttpServerGet();
    void ProtocolHttpServerRemove(HTTPServer& server);
    HTTPClient* ProtocolHttpClientAdd();
    std::vector<API::HTTPClient*> ProtocolHttpClientGet();
    void ProtocolHttpClientRemove(HTTPClient& client);
    HTTPMultiClient* ProtocolHttpMultiClientAdd();
    std::vector<API::HTTPMultiClient*> ProtocolHttpMultiClientGet();
    void ProtocolHttpMultiClientRemove(HTTPMultiClient& client);
    HTTPMultiServer* ProtocolHttpMultiServerAdd();
    std::vector<API::HTTPMultiServer*> ProtocolHttpMultiServerGet();
    void ProtocolHttpMultiServerRemove(HTTPMultiServer& server);
    TriggerBasic* RxTriggerBasicAdd();
    std::vector<API::TriggerBasic*> RxTriggerBasicGet();
    void RxTriggerBasicRemove(TriggerBasic& trigger);
    OutOfSequence* RxOutOfSequenceBasicAdd();
    std::vector<API::OutOfSequence*> RxOutOfSequenceBasicGet();
    void RxOutOfSequenceBasicRemove(OutOfSequence& analyser);
    LatencyBasic* RxLatencyBasicAdd();
    std::vector<API::LatencyBasic*> RxLatencyBasicGet();
    void RxLatencyBasicRemove(LatencyBasic& analyser);
    LatencyDistribution* RxLatencyDistributionAdd();
    std::vector<API::LatencyDistribution*> RxLatencyDistributionGet();
    void RxLatencyDistributionRemove(LatencyDistribution& analyser);
    TriggerSizeDistribution* RxTriggerSizeDistributionAdd();
    std::vector<API::TriggerSizeDistribution*> RxTriggerSizeDistributionGet();
    void RxTriggerSizeDistributionRemove(TriggerSizeDistribution& trigger);
    TCPTunnel* TunnelTcpAdd();
    std::vector<API::TCPTunnel*> TunnelTcpGet();
    void TunnelTcpRemove(TCPTunnel& tunnel);
    TelnetClient* ProtocolTelnetClientAdd();
    std::vector<API::TelnetClient*> ProtocolTelnetClientGet();
    void ProtocolTelnetClientRemove(TelnetClient& client);
};

}  // namespace API
