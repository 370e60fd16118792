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
