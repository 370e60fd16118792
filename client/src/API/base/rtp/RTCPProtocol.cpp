/*
 * Controls one RTCP endpoint on the server through typed commands. A setter names a command and a
 * member of Impl, and the matching getter and attribute read that member back, so a setting is
 * read without a request. Session results and captures are objects of their own: the first are
 * built anew on demand and owned here, the second belong to the port and are only referred to.
 * Requests can wait, and script code may run during the wait, so code that continues after one
 * must allow for changed state or for an endpoint that is gone.
 */
#include "rtp/RTCPProtocol.h"

#include <cstdint>

#include "capture/CaptureRawPacket.h"
#include "core/ChildObject.h"
#include "core/PublicExceptions.h"
#include "core/ServedObjects.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/RTCP.h"
#include "rtp/RTCPSessionInfo.h"
#include "rtp/RTPProtocol.h"
#include "rtp/SentSettings.h"

namespace API {

namespace Commands = Quorvane::Communication::RTCP;
using Detail::KeptSetting;
using Detail::SendAndKeep;
using Detail::SendOnly;

// All that the endpoint itself remembers on the client, apart from what MediaEndpoint holds. The
// initial values are what the getters return before the first successful set; nothing in this
// class reads the server's own values into them.
class RTCPProtocol::Impl {
public:
    // Owns the session information handed out last; assigning a new one ends the life of the old
    // one, so callers must not hold its pointer across a refresh.
    ChildObject<RTCPSessionInfo> sessionInfo;
    KeptSetting<long long> localSSRC{0};
    KeptSetting<int> packetizationPeriod{0};
    KeptSetting<int> sessionBandwidth{0};
    KeptSetting<int> timestampUnit{0};
    KeptSetting<double> controlTrafficFrag{0.0};
    KeptSetting<std::string> sdesCName{""}, sdesName{""}, sdesEmail{""}, sdesPhone{""}, sdesLoc{""}, sdesNote{""},
        sdesTool{""};
    // Each flag is separate from its text: setting one leaves the other as it was, here and in
    // what is sent. A text can therefore be kept while its flag is false.
    KeptSetting<bool> sendCName{false}, sendName{false}, sendEmail{false}, sendPhone{false}, sendLoc{false},
        sendNote{false}, sendTool{false};
    KeptSetting<int> minRtcpPacketSize{0};
    // No command carries it: kept here only.
    bool wrongRtcpMacBytes = false;
    KeptSetting<bool> disableReports{false};
    KeptSetting<bool> disableBye{false};
    KeptSetting<bool> enableXr{false};
    // A number given by the caller. It is not tied to outboundCapture below: making or removing
    // that capture does not change it, and setting it does not make a capture.
    KeptSetting<long long> outboundCaptureId{0};
    // Cleared by the capture when it dies, however it left the port.
    proxy::Proxy<CaptureRawPacket> inboundCapture;
    proxy::Proxy<CaptureRawPacket> outboundCapture;
};

// The base is constructed before impl_, so nothing that MediaEndpoint's constructor reaches may
// use the settings kept in Impl.
RTCPProtocol::RTCPProtocol(ZephrodynePort& port) : MediaEndpoint(port), impl_(std::make_unique<Impl>()) {}

// Impl is complete only in this source file, so the destructor that destroys it has to be defined
// here.
RTCPProtocol::~RTCPProtocol() = default;

void RTCPProtocol::RegisterAttributes() {
    MediaEndpoint::RegisterAttributes();
    // The ports and the remote address come from getters that MediaEndpoint provides; the
    // attributes after them read this class's own getters.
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
    // Reading this attribute sends a request, because its getter does. Listing the attributes can
    // therefore wait or fail, which the kept settings alone would not cause.
    RegisterAttribute("InboundCaptureId", &RTCPProtocol::InboundCaptureIdGet);
    RegisterAttribute("OutboundCaptureId", &RTCPProtocol::OutboundCaptureIdGet);
    RegisterAttribute("EnableRtcpXr", &RTCPProtocol::EnableRtcpXrGet);
}

void RTCPProtocol::Finalize() {
    // Goes before the base is finalized, because the session information refers back to this
    // endpoint as its parent and must be released while the endpoint is still whole. The capture
    // references vanish with it, without a removal on the port.
    impl_.reset();
    MediaEndpoint::Finalize();
}

// The returned pointer can be ignored, since Impl::sessionInfo owns the object.
void RTCPProtocol::RefreshImpl() { SessionInfo(); }

// ---- sessions -----------------------------------------------------------------------------------

void RTCPProtocol::SessionCreate() {}

void RTCPProtocol::SessionDestroy() {}

void RTCPProtocol::SessionWatchRtpSession(RTPProtocol& rtp) {
    // The id names an object on rtp's server; on another server it would name something else.
    if (rtp.getClient() != getClient())
        throw ConfigError("the RTP endpoint to watch is on another server than the RTCP endpoint");
    // The command is sent for this endpoint and carries the id of the RTP endpoint as its
    // argument, so the direction matters: this endpoint watches, rtp is watched.
    send<Commands::WatchRTPSession>(rtp.getRemoteId());
}

RTCPSessionInfo* RTCPProtocol::SessionInfo() {
    Impl& state = *impl_;
    // The constructor already fetches the results and may throw. Building into a local first means
    // that state.sessionInfo is not touched until the new object is complete.
    ChildObject<RTCPSessionInfo> fresh(new RTCPSessionInfo(*this));
    state.sessionInfo = fresh;  // releases the previous one
    return fresh.Get();
}

// ---- captures -----------------------------------------------------------------------------------

namespace {
// The add waits, and script code that the wait runs may ask for the same capture meanwhile: the
// capture it got is kept and returned to both, and the one added here leaves the port again.
CaptureRawPacket* KeptOrNew(proxy::Proxy<CaptureRawPacket>& kept, ZephrodynePort& port) {
    // The reference tests false both before the first get and after the kept capture has died, so
    // one test covers both cases.
    if (kept) return kept.get();
    CaptureRawPacket* made = port.RxCaptureBasicAdd();
    // Tested again because the add may have let other code in. For example, call A finds nothing
    // and starts adding; during its wait call B also finds nothing, adds capture 2 and keeps it; A
    // resumes with capture 1, sees capture 2 in place, removes 1 and returns 2. Without this test
    // A would overwrite the reference, and the two callers would hold different captures.
    if (kept)
        port.RxCaptureBasicRemove(*made);
    else
        kept.reset(made);
    return kept.get();
}
}  // namespace

// Both directions use the same port call; only the reference that keeps the capture differs.
// Passing the wrong one here would mix up the directions.
CaptureRawPacket* RTCPProtocol::InboundCaptureGet() { return KeptOrNew(impl_->inboundCapture, *PortGet()); }

CaptureRawPacket* RTCPProtocol::OutboundCaptureGet() { return KeptOrNew(impl_->outboundCapture, *PortGet()); }

void RTCPProtocol::CaptureRemove(CaptureRawPacket& capture) {
    Impl& state = *impl_;
    // Removing it from the port destroys it, which clears a reference kept here.
    const bool inbound = state.inboundCapture.get() == &capture;
    // Looked at only when the inbound reference did not match, so at most one of the two flags is
    // true. Both are false for a capture that was not made through this endpoint.
    const bool outbound = !inbound && state.outboundCapture.get() == &capture;
    // The capture's release may wait, and script code that the wait runs may remove this
    // endpoint (the release swallows what the wait raised): the call then ends untouched.
    const std::uint64_t serial = InstanceSerial();
    // The parameter must not be used after this call, because the capture it refers to is
    // destroyed. From here on only the two flags tell which one it was.
    PortGet()->RxCaptureBasicRemove(capture);
    // Uses only the local serial and a static function, so the test is valid even when this object
    // no longer exists. It has to stand before the next use of state, which refers into Impl.
    if (!CountedInstance::IsLiveSerial(serial)) throw ServedObjectDied{serial};
    if (inbound)
        state.inboundCapture.reset(nullptr);
    else if (outbound)
        state.outboundCapture.reset(nullptr);
}

// ---- settings -----------------------------------------------------------------------------------

void RTCPProtocol::LocalSSRCSet(long long ssrc) { SendAndKeep<Commands::SetLocalSSRC>(*this, impl_->localSSRC, ssrc); }
long long RTCPProtocol::LocalSSRCGet() const { return impl_->localSSRC.get(); }
// The setters share this pattern: the template argument picks the command, the member receives the
// value. Both must belong to the same setting, or a getter would report a value that was sent for
// another one. For example, after PacketizationPeriodSet(20) succeeds the getter returns 20; if
// the first such call throws, it still returns 0.
void RTCPProtocol::PacketizationPeriodSet(int period) {
    SendAndKeep<Commands::SetPacketizationPeriod>(*this, impl_->packetizationPeriod, period);
}
int RTCPProtocol::PacketizationPeriodGet() const { return impl_->packetizationPeriod.get(); }
void RTCPProtocol::SessionBandwidthSet(int bandwidth) {
    SendAndKeep<Commands::SetSessionBandwidth>(*this, impl_->sessionBandwidth, bandwidth);
}
int RTCPProtocol::SessionBandwidthGet() const { return impl_->sessionBandwidth.get(); }
void RTCPProtocol::TimestampUnitSet(int unit) { SendAndKeep<Commands::SetTimestampUnit>(*this, impl_->timestampUnit, unit); }
int RTCPProtocol::TimestampUnitGet() const { return impl_->timestampUnit.get(); }
// The fraction is passed on as given, without a range check on this side.
void RTCPProtocol::ControlTrafficFragSet(double fraction) {
    SendAndKeep<Commands::SetControlTrafficFrag>(*this, impl_->controlTrafficFrag, fraction);
}
double RTCPProtocol::ControlTrafficFragGet() const { return impl_->controlTrafficFrag.get(); }

void RTCPProtocol::SDESCNameSet(const std::string& text) { SendAndKeep<Commands::SetSDESCName>(*this, impl_->sdesCName, text); }
// Returns a copy, so the caller's text does not change with a later set.
std::string RTCPProtocol::SDESCNameGet() const { return impl_->sdesCName.get(); }
void RTCPProtocol::SDESNameSet(const std::string& text) { SendAndKeep<Commands::SetSDESName>(*this, impl_->sdesName, text); }
std::string RTCPProtocol::SDESNameGet() const { return impl_->sdesName.get(); }
void RTCPProtocol::SDESEmailSet(const std::string& text) { SendAndKeep<Commands::SetSDESEmail>(*this, impl_->sdesEmail, text); }
std::string RTCPProtocol::SDESEmailGet() const { return impl_->sdesEmail.get(); }
void RTCPProtocol::SDESPhoneSet(const std::string& text) { SendAndKeep<Commands::SetSDESPhone>(*this, impl_->sdesPhone, text); }
std::string RTCPProtocol::SDESPhoneGet() const { return impl_->sdesPhone.get(); }
void RTCPProtocol::SDESLocSet(const std::string& text) { SendAndKeep<Commands::SetSDESLoc>(*this, impl_->sdesLoc, text); }
std::string RTCPProtocol::SDESLocGet() const { return impl_->sdesLoc.get(); }
void RTCPProtocol::SDESToolSet(const std::string& text) { SendAndKeep<Commands::SetSDESTool>(*this, impl_->sdesTool, text); }
std::string RTCPProtocol::SDESToolGet() const { return impl_->sdesTool.get(); }
void RTCPProtocol::SDESNoteSet(const std::string& text) { SendAndKeep<Commands::SetSDESNote>(*this, impl_->sdesNote, text); }
std::string RTCPProtocol::SDESNoteGet() const { return impl_->sdesNote.get(); }

void RTCPProtocol::SDESSendCNameSet(bool send) { SendAndKeep<Commands::SetSDESSendCName>(*this, impl_->sendCName, send); }
bool RTCPProtocol::SDESSendCNameGet() const { return impl_->sendCName.get(); }
void RTCPProtocol::SDESSendNameSet(bool send) { SendAndKeep<Commands::SetSDESSendName>(*this, impl_->sendName, send); }
bool RTCPProtocol::SDESSendNameGet() const { return impl_->sendName.get(); }
void RTCPProtocol::SDESSendEmailSet(bool send) { SendAndKeep<Commands::SetSDESSendEmail>(*this, impl_->sendEmail, send); }
bool RTCPProtocol::SDESSendEmailGet() const { return impl_->sendEmail.get(); }
void RTCPProtocol::SDESSendPhoneSet(bool send) { SendAndKeep<Commands::SetSDESSendPhone>(*this, impl_->sendPhone, send); }
bool RTCPProtocol::SDESSendPhoneGet() const { return impl_->sendPhone.get(); }
void RTCPProtocol::SDESSendLocSet(bool send) { SendAndKeep<Commands::SetSDESSendLoc>(*this, impl_->sendLoc, send); }
bool RTCPProtocol::SDESSendLocGet() const { return impl_->sendLoc.get(); }
void RTCPProtocol::SDESSendNoteSet(bool send) { SendAndKeep<Commands::SetSDESSendNote>(*this, impl_->sendNote, send); }
bool RTCPProtocol::SDESSendNoteGet() const { return impl_->sendNote.get(); }
void RTCPProtocol::SDESSendToolSet(bool send) { SendAndKeep<Commands::SetSDESSendTool>(*this, impl_->sendTool, send); }
bool RTCPProtocol::SDESSendToolGet() const { return impl_->sendTool.get(); }

void RTCPProtocol::MinRtcpPacketSizeSet(int size) {
    SendAndKeep<Commands::SetMinRtcpPacketSize>(*this, impl_->minRtcpPacketSize, size);
}
int RTCPProtocol::MinRtcpPacketSizeGet() const { return impl_->minRtcpPacketSize.get(); }

void RTCPProtocol::WrongRtcpMacBytesSet(bool wrong) { impl_->wrongRtcpMacBytes = wrong; }
bool RTCPProtocol::WrongRtcpMacBytesGet() const { return impl_->wrongRtcpMacBytes; }

// This flag and the next count in the negative sense, so true switches something off, while
// EnableRtcpXrSet counts in the positive sense. All three start as false.
void RTCPProtocol::DisableRtcpReportsSet(bool disable) {
    SendAndKeep<Commands::SetDisableRtcpReports>(*this, impl_->disableReports, disable);
}
bool RTCPProtocol::DisableRtcpReportsGet() const { return impl_->disableReports.get(); }
void RTCPProtocol::DisableRtcpByeSet(bool disable) {
    SendAndKeep<Commands::SetDisableRtcpBye>(*this, impl_->disableBye, disable);
}
bool RTCPProtocol::DisableRtcpByeGet() const { return impl_->disableBye.get(); }
void RTCPProtocol::EnableRtcpXrSet(bool enable) { SendAndKeep<Commands::SetEnableRtcpXr>(*this, impl_->enableXr, enable); }
bool RTCPProtocol::EnableRtcpXrGet() const { return impl_->enableXr.get(); }

// There is no getter and no attribute for the list; a caller that needs it later must hold on to
// it.
void RTCPProtocol::RtcpSequenceNumbersSet(const std::vector<int>& numbers) {
    SendOnly<Commands::SetSequenceNumbers>(*this, numbers);
}
void RTCPProtocol::OutboundCaptureIdSet(long long id) {
    SendAndKeep<Commands::SetOutboundCaptureId>(*this, impl_->outboundCaptureId, id);
}
// Gives the number set last, or 0 before the first set, whichever capture OutboundCaptureGet
// returns.
long long RTCPProtocol::OutboundCaptureIdGet() const { return impl_->outboundCaptureId.get(); }
// Const because it changes nothing kept here, yet it is a full request: it can wait and can throw,
// and two calls may give different answers.
long long RTCPProtocol::InboundCaptureIdGet() const { return send<Commands::GetInboundCaptureId>(); }

}  // namespace API
