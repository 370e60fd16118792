#pragma once
// One traffic port: created by the server on an interface when a script asks the interface for
// a port, and removed from the server when it is finalized. The port is the anchor of a test on
// its interface: its largest frame size (MDL), start and stop, its receive results, its layer
// stack (one layer-2 configuration, layer-2.5 objects, one layer-3 configuration), the lists of
// traffic and protocol objects placed on it, and the capabilities of the server behind it.
//
// Nothing of the server's state is cached: every query is one request. Objects handed out by
// pointer stay owned by the port.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "port/PortChildLists.h"
#include "Quorvane/Communication/Commands/Port.h"

namespace API {

class Capability;
class CaptureRawPacket;
class EthernetConfiguration;
class HTTPClient;
class HTTPServer;
class HTTPMultiClient;
class HTTPMultiServer;
class IPv4Configuration;
class IPv6Configuration;
class LatencyBasic;
class LatencyDistribution;
class OutOfSequence;
class Layer2Configuration;
class Layer3Configuration;
class PPPoEClient;
class Stream;
class TCPTunnel;
class TelnetClient;
class RTCPProtocol;
class RTPProtocol;

class TriggerBasic;
class TriggerSizeDistribution;
class ZephrodyneInterface;
class ZephrodynePortResultHistory;
class ZephrodynePortResultSnapshot;
class ZephrodyneServer;
class VLANTag;

class ZephrodynePort : public AbstractObject,
                       public RemoteObject<ZephrodynePort, Quorvane::Communication::Port::Destroy>,
                       public proxy::Proxiable<ZephrodynePort> {
public:
    // Creates the port on the server with the interface's id and the user's identity; an error
    // of the command propagates and nothing is left behind. Only ZephrodyneInterface::PortCreate
    // calls it.
    explicit ZephrodynePort(ZephrodyneInterface& interface);
    ~ZephrodynePort() override;

    // Registers "Name", "MDL" and "Maximum MDL" (the last two ask the server when printed).
    void RegisterAttributes() override;
    // Releases every child (traffic and protocol objects, layer 3, layer 2.5, layer 2, results),
    // then sends the port's Destroy without waiting; errors are swallowed.
    void Finalize() override;

    const std::string& InterfaceNameGet() const;
    ZephrodyneInterface& GetZephrodyneInterface();
    // The interface's physical interface's server.
    ZephrodyneServer* ServerGet();
    long long InterfaceSpeedGet() const;
    long long InterfaceSwitchIdGet() const;

    // ---- frame size and running ----------------------------------------------------------------
    // Each sends its command; no range check. The unsigned size travels as a signed 32-bit
    // integer with the same bits.
    unsigned int MDLGet() const;
    void MDLSet(unsigned int mdl);
    unsigned int MDLMaximumGet() const;
    void Start();
    void Stop();

    // ---- results -----------------------------------------------------------------------------
    // Made (and refreshed once) on first use, then the same object; not refreshed here.
    ZephrodynePortResultSnapshot* ResultGet();
    ZephrodynePortResultHistory* ResultHistoryGet();
    // Clears the results made so far (history, then snapshot), then resets the server's
    // counters. Makes no result object.
    void ResultClear();

    // ---- capabilities ------------------------------------------------------------------------
    // The first call fills the list from the server's report and the defaults for what it lacks
    // (by the server's version, Detail::ParseServerVersion: a text without two full stops counts
    // as 2.0.0, a part that is no number makes each of the three calls raise std::bad_cast); the
    // list then stays as it is for the port's life.
    std::vector<Capability*> CapabilityListGet() const;
    // The first capability of exactly that name; API::PrivateExceptions::UnsupportedConfig
    // ("Capability <name> is not available!") for none.
    Capability* CapabilityGetByName(const std::string& name) const;
    // Booleans by value, integers when above 0, texts when not empty; false for an unknown name.
    bool CapabilityIsSupported(const std::string& name) const;

    // ---- layer stack -------------------------------------------------------------------------
    // The configuration classes build themselves through these (the port as argument):
    //     EthernetConfiguration* Layer2EthIISet() { return Layer2Create<EthernetConfiguration>(this); }
    // Layer2Create raises API::PrivateExceptions::Layer2AlreadySet when the port has a layer-2
    // configuration, before anything is built. Layer3Create raises Layer2NotSet without one and
    // Layer3AlreadySet when the port has a layer-3 configuration, also when script code that the
    // wait of the new object's construction ran set one (the new object is then released and that
    // one stays). The new object is built, then initialized in its slot; when either fails, the
    // slot stays empty.
    template <class L, class... A> L* Layer2Create(A&&... args) {
        requireLayer2Free();
        return static_cast<L*>(installLayer2(new L(std::forward<A>(args)...)));
    }
    template <class L, class... A> L* Layer3Create(A&&... args) {
        requireLayer3Free();
        return static_cast<L*>(installLayer3(new L(std::forward<A>(args)...)));
    }
    // The layer-2 configuration; Layer2NotSet when there is none.
    Layer2Configuration* Layer2Get() const;
    // The layer-3 configuration; Layer3NotSet when there is none.
    Layer3Configuration* Layer3Get() const;
    // The layer-3 configuration when it is an L, null when it is of another kind; Layer3NotSet
    // when there is none.
    template <class L> L* Layer3GetAs() const { return dynamic_cast<L*>(Layer3Get()); }

    // ---- named layers ------------------------------------------------------------------------
    // The Ethernet configuration (Layer2AlreadySet when the port has a layer 2).
    EthernetConfiguration* Layer2EthIISet();
    // Layer2NotSet without a layer 2; Layer2EthIINotSet when it is not an Ethernet configuration.
    EthernetConfiguration* Layer2EthIIGet() const;
    // A new VLAN tag on top of the port's tags (Layer2NotSet without a layer 2). InProgressError,
    // nothing sent, while another add of this port waits (script code that its wait runs).
    VLANTag* Layer25VlanAdd();
    std::vector<VLANTag*> Layer25VlanGet() const;
    // Finalizes and deletes the tag; a tag the port does not hold is ignored. Sends nothing:
    // no command removes a tag, so it stays on the server until the server drops the port, and
    // the other tags keep their indices.
    void Layer25VlanRemove(VLANTag& tag);
    // A new PPPoE client (Layer2NotSet without a layer 2); a port holds any number of them.
    PPPoEClient* Layer25PPPoEAdd();
    std::vector<PPPoEClient*> Layer25PPPoEGet() const;
    // Finalizes and deletes the client; one the port does not hold is ignored. Sends nothing.
    void Layer25PPPoERemove(PPPoEClient& client);
    // The IPv4 or IPv6 configuration (Layer2NotSet, Layer3AlreadySet).
    IPv4Configuration* Layer3IPv4Set();
    IPv6Configuration* Layer3IPv6Set();
    // Null when the layer 3 is of the other version; Layer3NotSet when there is none.
    IPv4Configuration* Layer3IPv4Get() const;
    IPv6Configuration* Layer3IPv6Get() const;

    // ---- transmit streams -------------------------------------------------------------------
    // A new stream at the end of the list (its constructor creates it on the server).
    Stream* TxStreamAdd();
    // The streams in the order they were added; sends nothing.
    std::vector<Stream*> TxStreamGet() const;
    // Finalizes and deletes the stream (its frames and results, then its Destroy); a stream the
    // port does not hold is ignored.
    void TxStreamRemove(Stream& stream);

    // ---- frame captures ----------------------------------------------------------------------
    // Add builds a capture on the port (its server object first; an error adds nothing), Get
    // lists them in order of addition, Remove finalizes and deletes one (which removes its
    // server object); one the port does not hold is ignored. When script code that a wait of
    // the release runs removes the port, Remove raises ServedObjectDied once the capture is gone.
    CaptureRawPacket* RxCaptureBasicAdd();
    std::vector<CaptureRawPacket*> RxCaptureBasicGet() const;
    void RxCaptureBasicRemove(CaptureRawPacket& capture);

    // ---- HTTP servers and clients --------------------------------------------------------------
    // Each Add builds the object on the port (its server object first; an error adds nothing),
    // Get lists them in order of addition, Remove finalizes and deletes one (which removes its
    // server object); one the port does not hold is ignored.
    HTTPServer* ProtocolHttpServerAdd();
    std::vector<HTTPServer*> ProtocolHttpServerGet() const;
    void ProtocolHttpServerRemove(HTTPServer& server);
    HTTPClient* ProtocolHttpClientAdd();
    std::vector<HTTPClient*> ProtocolHttpClientGet() const;
    void ProtocolHttpClientRemove(HTTPClient& client);
    HTTPMultiClient* ProtocolHttpMultiClientAdd();
    std::vector<HTTPMultiClient*> ProtocolHttpMultiClientGet() const;
    void ProtocolHttpMultiClientRemove(HTTPMultiClient& client);
    HTTPMultiServer* ProtocolHttpMultiServerAdd();
    std::vector<HTTPMultiServer*> ProtocolHttpMultiServerGet() const;
    void ProtocolHttpMultiServerRemove(HTTPMultiServer& server);

    // ---- TCP tunnels and telnet clients ----------------------------------------------------------
    // A tunnel sends nothing when added or removed (a running one stops first); a telnet client
    // is created on the server when added (Layer3NotSet without a layer-3 configuration) and
    // removed there when removed. Get lists them in order of addition; an object the port does
    // not hold is ignored.
    TCPTunnel* TunnelTcpAdd();
    std::vector<TCPTunnel*> TunnelTcpGet() const;
    void TunnelTcpRemove(TCPTunnel& tunnel);
    TelnetClient* ProtocolTelnetClientAdd();
    std::vector<TelnetClient*> ProtocolTelnetClientGet() const;
    void ProtocolTelnetClientRemove(TelnetClient& client);

    // ---- RTP and RTCP endpoints ----------------------------------------------------------------
    // Add builds an endpoint on the port (its server object first; an error adds nothing), Get
    // lists them in order of addition, Remove finalizes and deletes one (which sends nothing);
    // one the port does not hold is ignored.
    RTPProtocol* ProtocolRtpAdd();
    std::vector<RTPProtocol*> ProtocolRtpGet() const;
    void ProtocolRtpRemove(RTPProtocol& endpoint);
    RTCPProtocol* ProtocolRtcpAdd();
    std::vector<RTCPProtocol*> ProtocolRtcpGet() const;
    void ProtocolRtcpRemove(RTCPProtocol& endpoint);

    // ---- receive triggers and analysers --------------------------------------------------------
    // A new basic trigger at the end of the list (created on the server, then given the empty
    // filter); on any failure the list is unchanged.
    TriggerBasic* RxTriggerBasicAdd();
    // The basic triggers in the order they were added; sends nothing.
    std::vector<TriggerBasic*> RxTriggerBasicGet() const;
    // Finalizes and deletes the trigger (its results, then its Destroy); one the port does not
    // hold is ignored.
    void RxTriggerBasicRemove(TriggerBasic& trigger);
    // The same for the out-of-sequence analysers.
    OutOfSequence* RxOutOfSequenceBasicAdd();
    std::vector<OutOfSequence*> RxOutOfSequenceBasicGet() const;
    void RxOutOfSequenceBasicRemove(OutOfSequence& analyser);
    // The same for the frame size distribution triggers.
    TriggerSizeDistribution* RxTriggerSizeDistributionAdd();
    std::vector<TriggerSizeDistribution*> RxTriggerSizeDistributionGet() const;
    void RxTriggerSizeDistributionRemove(TriggerSizeDistribution& trigger);
    // The same for the basic and the distribution latency analysers.
    LatencyBasic* RxLatencyBasicAdd();
    std::vector<LatencyBasic*> RxLatencyBasicGet() const;
    void RxLatencyBasicRemove(LatencyBasic& analyser);
    LatencyDistribution* RxLatencyDistributionAdd();
    std::vector<LatencyDistribution*> RxLatencyDistributionGet() const;
    void RxLatencyDistributionRemove(LatencyDistribution& analyser);

    // ---- child lists (see PortChildLists.h) -----------------------------------------------------
    // Builds a T on this port (its constructor creates the server object), initializes it and
    // appends it. Layer-2.5 kinds first need a layer-2 configuration (Layer2NotSet). On any
    // failure the list is unchanged.
    template <class T> T* ChildAdd() {
        if constexpr (IsLayer25Kind(T::PortKind)) Layer2Get();
        return childLists().template get<T>().Add(new T(*this));
    }
    // A copy of the list in order of addition; sends nothing.
    template <class T> std::vector<T*> ChildGet() const { return childLists().template objects<T>(); }
    // Finalizes and deletes `object`; an object the list does not hold is ignored. Never raises.
    template <class T> void ChildRemove(T& object) { childLists().remove(object); }

private:
    class Impl;

    void requireLayer2Free() const;
    void requireLayer3Free() const;
    Layer2Configuration* installLayer2(Layer2Configuration* layer);
    Layer3Configuration* installLayer3(Layer3Configuration* layer);
    Detail::PortChildLists& childLists() const;

    ZephrodyneInterface& interface_;
    PrivateState<ZephrodynePort, Impl> impl_;
};

namespace Detail {

// Reads a server version text "<major>.<minor>.<patch>": the text before the first full stop,
// the one between the first two and the rest. A text with fewer than two full stops raises
// std::logic_error "Unknown version format" and leaves the three numbers as they were. Each part
// must be an optional "+" or "-" and decimal digits, nothing else, within 64 bits; the parts are
// stored in order as each converts, and the first that does not raises std::bad_cast (so
// "2.22.4-rc1" and "2.22.4.1" raise, having stored 2 and 22).
void ParseServerVersion(const std::string& text, long long& major, long long& minor, long long& patch);

}  // namespace Detail

}  // namespace API
