#pragma once
// An RTCP endpoint on a traffic port: the client side of one RTCP session that the port's server
// runs. Made by the port (ZephrodynePort::ProtocolRtcpAdd), which owns it; it creates its server
// object with the port's id and talks over the port's connection.
//
// What it shares with the RTP endpoint (ports, remote address, destination, secrets, pads and
// protocols of each direction) is MediaEndpoint's. Settings are sent at once and kept only after
// the server took them; getters answer from what was kept (only InboundCaptureIdGet asks the
// server). Secrets, pads and sequence numbers are
// sent and forgotten. SessionInfo and every refresh (descriptions included) make a new session
// information and release the previous one. The endpoint borrows up to two captures of its port;
// a capture that left the port is made anew on the next get. Nothing is sent when the endpoint
// goes: the server has no command that destroys it.

#include <memory>
#include <string>
#include <vector>

#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "port/PortChildLists.h"
#include "rtp/MediaTraits.h"
#include "rtp/MediaEndpoint.h"

namespace API {

class CaptureRawPacket;
class RTCPSessionInfo;
class RTPProtocol;
class ZephrodynePort;

class RTCPProtocol : public MediaEndpoint<RTCPTraits>, public proxy::Proxiable<RTCPProtocol> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::RTCPProtocol;

    // Object name "RTCPProtocol" below the port; creates the server object ("RTCP.Create").
    explicit RTCPProtocol(ZephrodynePort& port);
    ~RTCPProtocol() override;

    void RegisterAttributes() override;
    // Releases the session information and the kept settings; sends nothing. The captures stay
    // with the port.
    void Finalize() override;
    // Makes a new session information (SessionInfo).
    void RefreshImpl() override;

    // ---- sessions ------------------------------------------------------------------------------
    // Send nothing and change nothing.
    void SessionCreate();
    void SessionDestroy();
    // Lets the server's endpoint watch `rtp`'s session. An RTP endpoint on another server's
    // connection raises API::ConfigError and sends nothing.
    void SessionWatchRtpSession(RTPProtocol& rtp);
    // A new session information with freshly fetched results; the one handed out before is
    // released. When the fetch fails, the previous one stays.
    RTCPSessionInfo* SessionInfo();

    // ---- captures ------------------------------------------------------------------------------
    // The capture kept for the direction; made on the port (RxCaptureBasicAdd) when there is
    // none, or when the one kept has left the port.
    CaptureRawPacket* InboundCaptureGet();
    CaptureRawPacket* OutboundCaptureGet();
    // Removes `capture` from the port, whether or not it is one of the two kept here, and forgets
    // it if it was. Script code that the release's waits run and that removes this endpoint ends
    // the call with ServedObjectDied (core/ServedObjects.h).
    void CaptureRemove(CaptureRawPacket& capture);

    // ---- settings ------------------------------------------------------------------------------
    void LocalSSRCSet(long long ssrc);
    long long LocalSSRCGet() const;
    void PacketizationPeriodSet(int period);
    int PacketizationPeriodGet() const;
    void SessionBandwidthSet(int bandwidth);
    int SessionBandwidthGet() const;
    void TimestampUnitSet(int unit);
    int TimestampUnitGet() const;
    void ControlTrafficFragSet(double fraction);
    double ControlTrafficFragGet() const;

    // Source description items and whether each is sent.
    void SDESCNameSet(const std::string& text);
    std::string SDESCNameGet() const;
    void SDESNameSet(const std::string& text);
    std::string SDESNameGet() const;
    void SDESEmailSet(const std::string& text);
    std::string SDESEmailGet() const;
    void SDESPhoneSet(const std::string& text);
    std::string SDESPhoneGet() const;
    void SDESLocSet(const std::string& text);
    std::string SDESLocGet() const;
    void SDESToolSet(const std::string& text);
    std::string SDESToolGet() const;
    void SDESNoteSet(const std::string& text);
    std::string SDESNoteGet() const;
    void SDESSendCNameSet(bool send);
    bool SDESSendCNameGet() const;
    void SDESSendNameSet(bool send);
    bool SDESSendNameGet() const;
    void SDESSendEmailSet(bool send);
    bool SDESSendEmailGet() const;
    void SDESSendPhoneSet(bool send);
    bool SDESSendPhoneGet() const;
    void SDESSendLocSet(bool send);
    bool SDESSendLocGet() const;
    void SDESSendNoteSet(bool send);
    bool SDESSendNoteGet() const;
    void SDESSendToolSet(bool send);
    bool SDESSendToolGet() const;

    void MinRtcpPacketSizeSet(int size);
    int MinRtcpPacketSizeGet() const;
    // No command carries this flag: the setter keeps it here, where the getter and the
    // "WrongRtcpMacBytes" attribute read it; nothing is sent.
    void WrongRtcpMacBytesSet(bool wrong);
    bool WrongRtcpMacBytesGet() const;
    void DisableRtcpReportsSet(bool disable);
    bool DisableRtcpReportsGet() const;
    void DisableRtcpByeSet(bool disable);
    bool DisableRtcpByeGet() const;
    void EnableRtcpXrSet(bool enable);
    bool EnableRtcpXrGet() const;
    // The whole list, as one 32-bit integer node.
    void RtcpSequenceNumbersSet(const std::vector<int>& numbers);
    void OutboundCaptureIdSet(long long id);
    long long OutboundCaptureIdGet() const;
    // Asks the server on every call.
    long long InboundCaptureIdGet() const;

private:
    class Impl;
    PrivateState<RTCPProtocol, Impl> impl_;
};

}  // namespace API
