#include "rtp/RTCPProtocol.h"

#include <stdexcept>

#include "capture/CaptureRawPacket.h"
#include "core/ChildObject.h"
#include "core/PublicExceptions.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/RTCP.h"
#include "rtp/RTCPSessionInfo.h"
#include "rtp/RTPProtocol.h"
#include "rtp/SentSettings.h"

namespace API {

namespace Commands = Quorvane::Communication::RTCP;
using Detail::SendAndKeep;
using Detail::SendOnly;

class RTCPProtocol::Impl {
public:
    explicit Impl(ZephrodynePort& owner) : port(owner) {}

    ZephrodynePort& port;
    ChildObject<RTCPSessionInfo> sessionInfo;
    int localPort = 0;
    int remotePort = 0;
    std::string remoteAddress;
    long long localSSRC = 0;
    int packetizationPeriod = 0;
    int sessionBandwidth = 0;
    int timestampUnit = 0;
    double controlTrafficFrag = 0.0;
    std::string sdesCName, sdesName, sdesEmail, sdesPhone, sdesLoc, sdesNote, sdesTool;
    bool sendCName = false, sendName = false, sendEmail = false, sendPhone = false, sendLoc = false,
         sendNote = false, sendTool = false;
    EncryptionProtocol inboundEncryption{};
    EncryptionProtocol outboundEncryption{};
    AuthenticationProtocol inboundAuthentication{};
    AuthenticationProtocol outboundAuthentication{};
    int minRtcpPacketSize = 0;
    bool disableReports = false;
    bool disableBye = false;
    bool enableXr = false;
    long long outboundCaptureId = 0;
    // Cleared by the capture when it dies, however it left the port.
    proxy::Proxy<CaptureRawPacket> inboundCapture;
    proxy::Proxy<CaptureRawPacket> outboundCapture;
};

RTCPProtocol::RTCPProtocol(ZephrodynePort& port)
    : AbstractObject(port, "RTCPProtocol"),
      ClientObject(port.getClient(), port.send<Commands::Create>()),
      impl_(std::make_unique<Impl>(port)) {}

RTCPProtocol::~RTCPProtocol() = default;

void RTCPProtocol::Initialize() {
    RegisterAttribute("LocalPort", &RTCPProtocol::LocalPortGet);
    RegisterAttribute("RemotePort", &RTCPProtocol::RemotePortGet);
    RegisterAttribute("RemoteAddress", &RTCPProtocol::RemoteAddressGet);
    RegisterAttribute("LocalSSRC", &RTCPProtocol::LocalSSRCGet);
    RegisterAttribute("PacketizationPeriod", &RTCPProtocol::PacketizationPeriodGet);
    RegisterAttribute("SessionBandwidth", &RTCPProtocol::SessionBandwidthGet);
    RegisterAttribute("TimestampUnit", &RTCPProtocol::TimestampUnitGet);
    RegisterAttribute("ControlTrafficFrag", &RTCPProtocol::ControlTrafficFragGet);
    RegisterAttribute("SDESCCName", &RTCPProtocol::SDESCNameGet);
    RegisterAttribute("SDESCName", &RTCPProtocol::SDESCNameGet);
    RegisterAttribute("SDESName", &RTCPProtocol::SDESNameGet);
    RegisterAttribute("SDESEmail", &RTCPProtocol::SDESEmailGet);
    RegisterAttribute("SDESPhone", &RTCPProtocol::SDESPhoneGet);
    RegisterAttribute("SDESLoc", &RTCPProtocol::SDESLocGet);
    RegisterAttribute("SDESTool", &RTCPProtocol::SDESToolGet);
    RegisterAttribute("SDESNote", &RTCPProtocol::SDESNoteGet);
    RegisterAttribute("SDESSendCName", &RTCPProtocol::SDESSendCNameGet);
    RegisterAttribute("SDESSendName", &RTCPProtocol::SDESSendNameGet);
    RegisterAttribute("SDESSendEmail", &RTCPProtocol::SDESSendEmailGet);
    RegisterAttribute("SDESSendPhone", &RTCPProtocol::SDESSendPhoneGet);
    RegisterAttribute("SDESSendLoc", &RTCPProtocol::SDESSendLocGet);
    RegisterAttribute("SDESSendNote", &RTCPProtocol::SDESSendNoteGet);
    RegisterAttribute("SDESSendTool", &RTCPProtocol::SDESSendToolGet);
    RegisterAttribute("MinRtcpPacketSize", &RTCPProtocol::MinRtcpPacketSizeGet);
    RegisterAttribute("WrongRtcpMacBytes", &RTCPProtocol::WrongRtcpMacBytesGet);
    RegisterAttribute("DisableRtcpReports", &RTCPProtocol::DisableRtcpReportsGet);
    RegisterAttribute("DisableRtcpBye", &RTCPProtocol::DisableRtcpByeGet);
    RegisterAttribute("InboundCaptureId", &RTCPProtocol::InboundCaptureIdGet);
    RegisterAttribute("OutboundCaptureId", &RTCPProtocol::OutboundCaptureIdGet);
    RegisterAttribute("EnableRtcpXr", &RTCPProtocol::EnableRtcpXrGet);
    AbstractObject::Initialize();
}

void RTCPProtocol::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void RTCPProtocol::RefreshImpl() { SessionInfo(); }

RTCPProtocol::Impl& RTCPProtocol::impl() const {
    if (impl_ == nullptr) throw std::logic_error("RTCPProtocol: the endpoint was finalized");
    return *impl_;
}

ZephrodynePort* RTCPProtocol::PortGet() const { return &impl().port; }

// ---- sessions -----------------------------------------------------------------------------------

void RTCPProtocol::SessionCreate() {}

void RTCPProtocol::SessionDestroy() {}

void RTCPProtocol::SessionAddDestination(const std::string& address, int port) {
    RemoteAddressSet(address);
    RemotePortSet(port);
    send<Commands::StartOutbound>();
}

void RTCPProtocol::SessionWatchRtpSession(RTPProtocol& rtp) {
    // The id names an object on rtp's server; on another server it would name something else.
    if (rtp.getClient() != getClient())
        throw ConfigError("the RTP endpoint to watch is on another server than the RTCP endpoint");
    send<Commands::WatchRTPSession>(rtp.getRemoteId());
}

RTCPSessionInfo* RTCPProtocol::SessionInfo() {
    Impl& state = impl();
    ChildObject<RTCPSessionInfo> fresh(new RTCPSessionInfo(*this));
    state.sessionInfo = fresh;  // releases the previous one
    return fresh.Get();
}

// ---- captures -----------------------------------------------------------------------------------

namespace {
CaptureRawPacket* KeptOrNew(proxy::Proxy<CaptureRawPacket>& kept, ZephrodynePort& port) {
    if (!kept) kept.reset(port.RxCaptureBasicAdd());
    return kept.get();
}
}  // namespace

CaptureRawPacket* RTCPProtocol::InboundCaptureGet() { return KeptOrNew(impl().inboundCapture, impl().port); }

CaptureRawPacket* RTCPProtocol::OutboundCaptureGet() { return KeptOrNew(impl().outboundCapture, impl().port); }

void RTCPProtocol::CaptureRemove(CaptureRawPacket& capture) {
    Impl& state = impl();
    // Removing it from the port destroys it, which clears a reference kept here.
    const bool inbound = state.inboundCapture.get() == &capture;
    const bool outbound = !inbound && state.outboundCapture.get() == &capture;
    state.port.RxCaptureBasicRemove(capture);
    if (inbound)
        state.inboundCapture.reset(nullptr);
    else if (outbound)
        state.outboundCapture.reset(nullptr);
}

// ---- settings -----------------------------------------------------------------------------------

void RTCPProtocol::LocalPortSet(int port) { SendAndKeep<Commands::SetLocalPort>(*this, impl().localPort, port); }
int RTCPProtocol::LocalPortGet() const { return impl().localPort; }
void RTCPProtocol::RemotePortSet(int port) { SendAndKeep<Commands::SetRemotePort>(*this, impl().remotePort, port); }
int RTCPProtocol::RemotePortGet() const { return impl().remotePort; }
void RTCPProtocol::RemoteAddressSet(const std::string& address) {
    SendAndKeep<Commands::SetRemoteIP>(*this, impl().remoteAddress, address);
}
std::string RTCPProtocol::RemoteAddressGet() const { return impl().remoteAddress; }
void RTCPProtocol::LocalSSRCSet(long long ssrc) { SendAndKeep<Commands::SetLocalSSRC>(*this, impl().localSSRC, ssrc); }
long long RTCPProtocol::LocalSSRCGet() const { return impl().localSSRC; }
void RTCPProtocol::PacketizationPeriodSet(int period) {
    SendAndKeep<Commands::SetPacketizationPeriod>(*this, impl().packetizationPeriod, period);
}
int RTCPProtocol::PacketizationPeriodGet() const { return impl().packetizationPeriod; }
void RTCPProtocol::SessionBandwidthSet(int bandwidth) {
    SendAndKeep<Commands::SetSessionBandwidth>(*this, impl().sessionBandwidth, bandwidth);
}
int RTCPProtocol::SessionBandwidthGet() const { return impl().sessionBandwidth; }
void RTCPProtocol::TimestampUnitSet(int unit) { SendAndKeep<Commands::SetTimestampUnit>(*this, impl().timestampUnit, unit); }
int RTCPProtocol::TimestampUnitGet() const { return impl().timestampUnit; }
void RTCPProtocol::ControlTrafficFragSet(double fraction) {
    SendAndKeep<Commands::SetControlTrafficFrag>(*this, impl().controlTrafficFrag, fraction);
}
double RTCPProtocol::ControlTrafficFragGet() const { return impl().controlTrafficFrag; }

void RTCPProtocol::SDESCNameSet(const std::string& text) { SendAndKeep<Commands::SetSDESCName>(*this, impl().sdesCName, text); }
const std::string& RTCPProtocol::SDESCNameGet() const { return impl().sdesCName; }
void RTCPProtocol::SDESNameSet(const std::string& text) { SendAndKeep<Commands::SetSDESName>(*this, impl().sdesName, text); }
const std::string& RTCPProtocol::SDESNameGet() const { return impl().sdesName; }
void RTCPProtocol::SDESEmailSet(const std::string& text) { SendAndKeep<Commands::SetSDESEmail>(*this, impl().sdesEmail, text); }
const std::string& RTCPProtocol::SDESEmailGet() const { return impl().sdesEmail; }
void RTCPProtocol::SDESPhoneSet(const std::string& text) { SendAndKeep<Commands::SetSDESPhone>(*this, impl().sdesPhone, text); }
const std::string& RTCPProtocol::SDESPhoneGet() const { return impl().sdesPhone; }
void RTCPProtocol::SDESLocSet(const std::string& text) { SendAndKeep<Commands::SetSDESLoc>(*this, impl().sdesLoc, text); }
const std::string& RTCPProtocol::SDESLocGet() const { return impl().sdesLoc; }
void RTCPProtocol::SDESToolSet(const std::string& text) { SendAndKeep<Commands::SetSDESTool>(*this, impl().sdesTool, text); }
const std::string& RTCPProtocol::SDESToolGet() const { return impl().sdesTool; }
void RTCPProtocol::SDESNoteSet(const std::string& text) { SendAndKeep<Commands::SetSDESNote>(*this, impl().sdesNote, text); }
const std::string& RTCPProtocol::SDESNoteGet() const { return impl().sdesNote; }

void RTCPProtocol::SDESSendCNameSet(bool send) { SendAndKeep<Commands::SetSDESSendCName>(*this, impl().sendCName, send); }
bool RTCPProtocol::SDESSendCNameGet() const { return impl().sendCName; }
void RTCPProtocol::SDESSendNameSet(bool send) { SendAndKeep<Commands::SetSDESSendName>(*this, impl().sendName, send); }
bool RTCPProtocol::SDESSendNameGet() const { return impl().sendName; }
void RTCPProtocol::SDESSendEmailSet(bool send) { SendAndKeep<Commands::SetSDESSendEmail>(*this, impl().sendEmail, send); }
bool RTCPProtocol::SDESSendEmailGet() const { return impl().sendEmail; }
void RTCPProtocol::SDESSendPhoneSet(bool send) { SendAndKeep<Commands::SetSDESSendPhone>(*this, impl().sendPhone, send); }
bool RTCPProtocol::SDESSendPhoneGet() const { return impl().sendPhone; }
void RTCPProtocol::SDESSendLocSet(bool send) { SendAndKeep<Commands::SetSDESSendLoc>(*this, impl().sendLoc, send); }
bool RTCPProtocol::SDESSendLocGet() const { return impl().sendLoc; }
void RTCPProtocol::SDESSendNoteSet(bool send) { SendAndKeep<Commands::SetSDESSendNote>(*this, impl().sendNote, send); }
bool RTCPProtocol::SDESSendNoteGet() const { return impl().sendNote; }
void RTCPProtocol::SDESSendToolSet(bool send) { SendAndKeep<Commands::SetSDESSendTool>(*this, impl().sendTool, send); }
bool RTCPProtocol::SDESSendToolGet() const { return impl().sendTool; }

void RTCPProtocol::InboundSecretSet(const std::vector<unsigned char>& secret) {
    SendOnly<Commands::SetInboundSecret>(*this, secret);
}
void RTCPProtocol::InboundPadSet(const std::vector<unsigned char>& pad) { SendOnly<Commands::SetInboundPad>(*this, pad); }
void RTCPProtocol::OutboundSecretSet(const std::vector<unsigned char>& secret) {
    SendOnly<Commands::SetOutboundSecret>(*this, secret);
}
void RTCPProtocol::OutboundPadSet(const std::vector<unsigned char>& pad) { SendOnly<Commands::SetOutboundPad>(*this, pad); }

void RTCPProtocol::InboundEncryptionProtocolSet(EncryptionProtocol protocol) {
    SendAndKeep<Commands::SetInboundEncryptionProtocol>(*this, impl().inboundEncryption, protocol);
}
RTCPProtocol::EncryptionProtocol RTCPProtocol::InboundEncryptionProtocolGet() const { return impl().inboundEncryption; }
void RTCPProtocol::OutboundEncryptionProtocolSet(EncryptionProtocol protocol) {
    SendAndKeep<Commands::SetOutboundEncryptionProtocol>(*this, impl().outboundEncryption, protocol);
}
RTCPProtocol::EncryptionProtocol RTCPProtocol::OutboundEncryptionProtocolGet() const {
    return impl().outboundEncryption;
}
void RTCPProtocol::InboundAuthenticationProtocolSet(AuthenticationProtocol protocol) {
    SendAndKeep<Commands::SetInboundAuthenticationProtocol>(*this, impl().inboundAuthentication, protocol);
}
RTCPProtocol::AuthenticationProtocol RTCPProtocol::InboundAuthenticationProtocolGet() const {
    return impl().inboundAuthentication;
}
void RTCPProtocol::OutboundAuthenticationProtocolSet(AuthenticationProtocol protocol) {
    SendAndKeep<Commands::SetOutboundAuthenticationProtocol>(*this, impl().outboundAuthentication, protocol);
}
RTCPProtocol::AuthenticationProtocol RTCPProtocol::OutboundAuthenticationProtocolGet() const {
    return impl().outboundAuthentication;
}

void RTCPProtocol::MinRtcpPacketSizeSet(int size) {
    SendAndKeep<Commands::SetMinRtcpPacketSize>(*this, impl().minRtcpPacketSize, size);
}
int RTCPProtocol::MinRtcpPacketSizeGet() const { return impl().minRtcpPacketSize; }

void RTCPProtocol::WrongRtcpMacBytesSet(bool) { throw UnsupportedFeature("WrongRtcpMacBytes"); }
bool RTCPProtocol::WrongRtcpMacBytesGet() const {
    impl();
    return false;
}

void RTCPProtocol::DisableRtcpReportsSet(bool disable) {
    SendAndKeep<Commands::SetDisableRtcpReports>(*this, impl().disableReports, disable);
}
bool RTCPProtocol::DisableRtcpReportsGet() const { return impl().disableReports; }
void RTCPProtocol::DisableRtcpByeSet(bool disable) {
    SendAndKeep<Commands::SetDisableRtcpBye>(*this, impl().disableBye, disable);
}
bool RTCPProtocol::DisableRtcpByeGet() const { return impl().disableBye; }
void RTCPProtocol::EnableRtcpXrSet(bool enable) { SendAndKeep<Commands::SetEnableRtcpXr>(*this, impl().enableXr, enable); }
bool RTCPProtocol::EnableRtcpXrGet() const { return impl().enableXr; }

void RTCPProtocol::RtcpSequenceNumbersSet(const std::vector<int>& numbers) {
    SendOnly<Commands::SetSequenceNumbers>(*this, numbers);
}
void RTCPProtocol::OutboundCaptureIdSet(long long id) {
    SendAndKeep<Commands::SetOutboundCaptureId>(*this, impl().outboundCaptureId, id);
}
long long RTCPProtocol::OutboundCaptureIdGet() const { return impl().outboundCaptureId; }
long long RTCPProtocol::InboundCaptureIdGet() const { return send<Commands::GetInboundCaptureId>(); }

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

RTCPProtocol* ZephrodynePort::ProtocolRtcpAdd() { return ChildAdd<RTCPProtocol>(); }

std::vector<RTCPProtocol*> ZephrodynePort::ProtocolRtcpGet() const { return ChildGet<RTCPProtocol>(); }

void ZephrodynePort::ProtocolRtcpRemove(RTCPProtocol& endpoint) { ChildRemove(endpoint); }

}  // namespace API
