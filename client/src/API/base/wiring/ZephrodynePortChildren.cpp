// The traffic port's typed Add, Get and Remove of each kind of child it holds (declared in
// port/ZephrodynePort.h), over its generic child lists (port/PortChildLists.h).
//
// They live here, above the subsystem folders, because each needs its child's class complete
// (its constructor, its kind), and the port's folder sits below the folders of those classes.

#include <cstdint>
#include <vector>

#include "access/PPPoEClient.h"
#include "capture/CaptureRawPacket.h"
#include "core/CountedInstance.h"
#include "core/ServedObjects.h"
#include "http/HTTPClient.h"
#include "http/HTTPServer.h"
#include "httpmulti/HTTPMultiClient.h"
#include "httpmulti/HTTPMultiServer.h"
#include "latency/LatencyBasic.h"
#include "latency/LatencyDistribution.h"
#include "port/ZephrodynePort.h"
#include "rtp/RTCPProtocol.h"
#include "rtp/RTPProtocol.h"
#include "stream/Stream.h"
#include "tcp/TCPTunnel.h"
#include "tcp/TelnetClient.h"
#include "trigger/OutOfSequence.h"
#include "trigger/TriggerBasic.h"
#include "trigger/TriggerSizeDistribution.h"

namespace API {

// ---- layer 2.5 ----------------------------------------------------------------------------------

PPPoEClient* ZephrodynePort::Layer25PPPoEAdd() { return ChildAdd<PPPoEClient>(); }

// The vector is returned by value, so a client added or removed later does not change one that a
// caller already holds. Its pointers are plain ones and do not keep the clients alive.
std::vector<PPPoEClient*> ZephrodynePort::Layer25PPPoEGet() const { return ChildGet<PPPoEClient>(); }

// No child type is spelled out here, unlike in Add and Get: those two have no child argument that
// could tell which kind is meant.
void ZephrodynePort::Layer25PPPoERemove(PPPoEClient& client) { ChildRemove(client); }

// ---- transmit streams ---------------------------------------------------------------------------

Stream* ZephrodynePort::TxStreamAdd() { return ChildAdd<Stream>(); }

// The const covers the port only: the streams come out as non-const pointers, so a caller can
// change them through a const port.
std::vector<Stream*> ZephrodynePort::TxStreamGet() const { return ChildGet<Stream>(); }

// Taking a reference leaves no room for a null stream: a caller that holds a pointer from
// TxStreamAdd or TxStreamGet dereferences it, and so must know that the stream still exists.
void ZephrodynePort::TxStreamRemove(Stream& stream) { ChildRemove(stream); }

// ---- frame captures -----------------------------------------------------------------------------

CaptureRawPacket* ZephrodynePort::RxCaptureBasicAdd() { return ChildAdd<CaptureRawPacket>(); }

// The template argument picks the kind of child, not the method's name: the "basic" capture of the
// port's interface is the class CaptureRawPacket.
std::vector<CaptureRawPacket*> ZephrodynePort::RxCaptureBasicGet() const { return ChildGet<CaptureRawPacket>(); }

// Returns normally only if the port outlived the removal. Otherwise it leaves with
// ServedObjectDied, which SetPythonException reports to scripts as a ReferenceError.
void ZephrodynePort::RxCaptureBasicRemove(CaptureRawPacket& capture) {
    // The capture's release may wait, and script code that the wait runs may remove this port
    // (the release swallows what the wait raised): the call then ends as for any call whose
    // object went meanwhile, without touching the port.
    const std::uint64_t serial = InstanceSerial();
    // From here on `this` may dangle, so the next line uses just the local serial and a static
    // function. Code that reads a member of the port belongs after that check.
    ChildRemove(capture);
    // The serial is tested rather than the address, since a new object may be made where the port
    // was. If the port had serial 7 and another object with serial 9 now sits at its address, 7 is
    // still found dead. The exception carries the port's serial, not the capture's.
    if (!CountedInstance::IsLiveSerial(serial)) throw ServedObjectDied{serial};
}

// ---- HTTP servers and clients -------------------------------------------------------------------

HTTPServer* ZephrodynePort::ProtocolHttpServerAdd() { return ChildAdd<HTTPServer>(); }

std::vector<HTTPServer*> ZephrodynePort::ProtocolHttpServerGet() const { return ChildGet<HTTPServer>(); }

void ZephrodynePort::ProtocolHttpServerRemove(HTTPServer& server) { ChildRemove(server); }

HTTPClient* ZephrodynePort::ProtocolHttpClientAdd() { return ChildAdd<HTTPClient>(); }

std::vector<HTTPClient*> ZephrodynePort::ProtocolHttpClientGet() const { return ChildGet<HTTPClient>(); }

void ZephrodynePort::ProtocolHttpClientRemove(HTTPClient& client) { ChildRemove(client); }

HTTPMultiClient* ZephrodynePort::ProtocolHttpMultiClientAdd() { return ChildAdd<HTTPMultiClient>(); }

std::vector<HTTPMultiClient*> ZephrodynePort::ProtocolHttpMultiClientGet() const { return ChildGet<HTTPMultiClient>(); }

void ZephrodynePort::ProtocolHttpMultiClientRemove(HTTPMultiClient& client) { ChildRemove(client); }

HTTPMultiServer* ZephrodynePort::ProtocolHttpMultiServerAdd() { return ChildAdd<HTTPMultiServer>(); }

std::vector<HTTPMultiServer*> ZephrodynePort::ProtocolHttpMultiServerGet() const { return ChildGet<HTTPMultiServer>(); }

void ZephrodynePort::ProtocolHttpMultiServerRemove(HTTPMultiServer& server) { ChildRemove(server); }

// ---- TCP tunnels and telnet clients -------------------------------------------------------------

TCPTunnel* ZephrodynePort::TunnelTcpAdd() { return ChildAdd<TCPTunnel>(); }

// A loop over this vector may call TunnelTcpRemove for its elements, because it walks its own copy
// and not the port's list. After removing three tunnels that way the vector still has three
// pointers, which must not be used again.
std::vector<TCPTunnel*> ZephrodynePort::TunnelTcpGet() const { return ChildGet<TCPTunnel>(); }

void ZephrodynePort::TunnelTcpRemove(TCPTunnel& tunnel) { ChildRemove(tunnel); }

// The port holds the new client among its children, so a caller gives it back through
// ProtocolTelnetClientRemove and does not delete the pointer.
TelnetClient* ZephrodynePort::ProtocolTelnetClientAdd() { return ChildAdd<TelnetClient>(); }

std::vector<TelnetClient*> ZephrodynePort::ProtocolTelnetClientGet() const { return ChildGet<TelnetClient>(); }

void ZephrodynePort::ProtocolTelnetClientRemove(TelnetClient& client) { ChildRemove(client); }

// ---- RTP and RTCP endpoints ---------------------------------------------------------------------

RTPProtocol* ZephrodynePort::ProtocolRtpAdd() { return ChildAdd<RTPProtocol>(); }

std::vector<RTPProtocol*> ZephrodynePort::ProtocolRtpGet() const { return ChildGet<RTPProtocol>(); }

void ZephrodynePort::ProtocolRtpRemove(RTPProtocol& endpoint) { ChildRemove(endpoint); }

// Neither this method nor ProtocolRtpAdd calls the other, so a caller that wants both kinds of
// endpoint adds each by itself.
RTCPProtocol* ZephrodynePort::ProtocolRtcpAdd() { return ChildAdd<RTCPProtocol>(); }

std::vector<RTCPProtocol*> ZephrodynePort::ProtocolRtcpGet() const { return ChildGet<RTCPProtocol>(); }

void ZephrodynePort::ProtocolRtcpRemove(RTCPProtocol& endpoint) { ChildRemove(endpoint); }

// ---- receive triggers and analysers -------------------------------------------------------------

TriggerBasic* ZephrodynePort::RxTriggerBasicAdd() { return ChildAdd<TriggerBasic>(); }

std::vector<TriggerBasic*> ZephrodynePort::RxTriggerBasicGet() const { return ChildGet<TriggerBasic>(); }

void ZephrodynePort::RxTriggerBasicRemove(TriggerBasic& trigger) { ChildRemove(trigger); }

OutOfSequence* ZephrodynePort::RxOutOfSequenceBasicAdd() { return ChildAdd<OutOfSequence>(); }

std::vector<OutOfSequence*> ZephrodynePort::RxOutOfSequenceBasicGet() const { return ChildGet<OutOfSequence>(); }

void ZephrodynePort::RxOutOfSequenceBasicRemove(OutOfSequence& analyser) { ChildRemove(analyser); }

TriggerSizeDistribution* ZephrodynePort::RxTriggerSizeDistributionAdd() { return ChildAdd<TriggerSizeDistribution>(); }

// The class is named in the return type and again in the template argument, and the two must
// agree: vectors of pointers to different classes do not convert into each other, even for a base
// and its derived class.
std::vector<TriggerSizeDistribution*> ZephrodynePort::RxTriggerSizeDistributionGet() const {
    return ChildGet<TriggerSizeDistribution>();
}

void ZephrodynePort::RxTriggerSizeDistributionRemove(TriggerSizeDistribution& trigger) { ChildRemove(trigger); }

LatencyBasic* ZephrodynePort::RxLatencyBasicAdd() { return ChildAdd<LatencyBasic>(); }

std::vector<LatencyBasic*> ZephrodynePort::RxLatencyBasicGet() const { return ChildGet<LatencyBasic>(); }

// ChildRemove is the last step, so nothing of the port is read after it. A step added behind it
// would need the serial check of RxCaptureBasicRemove if the release of this kind of child can
// wait.
void ZephrodynePort::RxLatencyBasicRemove(LatencyBasic& analyser) { ChildRemove(analyser); }

LatencyDistribution* ZephrodynePort::RxLatencyDistributionAdd() { return ChildAdd<LatencyDistribution>(); }

std::vector<LatencyDistribution*> ZephrodynePort::RxLatencyDistributionGet() const {
    return ChildGet<LatencyDistribution>();
}

void ZephrodynePort::RxLatencyDistributionRemove(LatencyDistribution& analyser) { ChildRemove(analyser); }

}  // namespace API
