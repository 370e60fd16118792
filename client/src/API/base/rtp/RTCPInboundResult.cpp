/*
 * Presents one decoded record about a remote source as a readable object. The constructor hands
 * the record to RecordObject and builds the child objects from it; after that nothing is fetched,
 * and getters answer from record_ or the child list. RegisterAttributes ties the printed names to
 * the same getters, so printed and returned values share one source.
 */
#include "rtp/RTCPInboundResult.h"

#include "core/DataSize.h"
#include "rtp/RTCPInboundReceiverDetails.h"
#include "rtp/RTCPSessionInfo.h"

namespace API {

RTCPInboundResult::RTCPInboundResult(RTCPSessionInfo& sessionInfo,
                                     const Quorvane::Communication::RTCP::InboundResult& record)
    : RecordObject(sessionInfo, "InboundResult", record), sessionInfo_(sessionInfo) {
    // Walks record_, which the base holds, rather than the parameter. The base, sessionInfo_ and
    // receivers_ are already set up here, so *this can be passed as the parent. A record without
    // reports gives no children.
    for (const Quorvane::Communication::RTCP::ReceiverDetails& details : record_.receivers)
        receivers_.Add(new RTCPInboundReceiverDetails(*this, details));
}

// Defined here because the header only forward-declares RTCPInboundReceiverDetails, and destroying
// receivers_ may need the full type.
RTCPInboundResult::~RTCPInboundResult() = default;

void RTCPInboundResult::RegisterAttributes() {
    RecordObject::RegisterAttributes();
    RegisterAttribute("SSRC", &RTCPInboundResult::SSRCGet);
    RegisterAttribute("PacketsReceived", &RTCPInboundResult::PacketsReceivedGet);
    RegisterAttribute("RemotePacketsSent", &RTCPInboundResult::RemotePacketsSentGet);
    // Needs a lambda because the number is formatted by DataSize before it is printed, while the
    // getter returns it raw. The lambda holds this, so it must not be called after the object is
    // gone.
    RegisterAttributeImpl("RemoteOctetsSent", [this] { return DataSize(RemoteOctetsSentGet()).toString(); });
    RegisterAttribute("LastSenderReport", &RTCPInboundResult::LastSenderReportGet);
    RegisterAttribute("LastSenderReportTimevalSec", &RTCPInboundResult::LastSenderReportTimevalSecGet);
    RegisterAttribute("LastSenderReportTimevalUsec", &RTCPInboundResult::LastSenderReportTimevalUsecGet);
    RegisterAttribute("RemoteRtpTimeStampIncrement", &RTCPInboundResult::RemoteRtpTimeStampIncrementGet);
    RegisterAttribute("RemoteCName", &RTCPInboundResult::RemoteCNameGet);
    RegisterAttribute("RemoteName", &RTCPInboundResult::RemoteNameGet);
    RegisterAttribute("RemoteEmail", &RTCPInboundResult::RemoteEmailGet);
    RegisterAttribute("RemotePhone", &RTCPInboundResult::RemotePhoneGet);
    RegisterAttribute("RemoteLocation", &RTCPInboundResult::RemoteLocationGet);
    RegisterAttribute("RemoteTool", &RTCPInboundResult::RemoteToolGet);
    RegisterAttribute("RemoteNote", &RTCPInboundResult::RemoteNoteGet);
    RegisterAttribute("RemotePriv", &RTCPInboundResult::RemotePrivGet);
}

void RTCPInboundResult::Finalize() {
    // The children refer back to this object as their parent, so they go before the base is
    // finalized.
    receivers_.clear();
    RecordObject::Finalize();
}

// An SSRC is an unsigned 32-bit number; long long holds the largest, 4294967295, which a signed
// 32-bit int cannot.
long long RTCPInboundResult::SSRCGet() const { return record_.ssrc; }
long long RTCPInboundResult::PacketsReceivedGet() const { return record_.packetsReceived; }
long long RTCPInboundResult::RemotePacketsSentGet() const { return record_.remotePacketsSent; }
long long RTCPInboundResult::RemoteOctetsSentGet() const { return record_.remoteOctetsSent; }
long long RTCPInboundResult::LastSenderReportGet() const { return record_.lastSenderReport; }
// Seconds and microseconds are two parts of one time and are read together: 12 and 500000 make
// 12.5 seconds.
long long RTCPInboundResult::LastSenderReportTimevalSecGet() const { return record_.lastSenderReportSeconds; }
long long RTCPInboundResult::LastSenderReportTimevalUsecGet() const { return record_.lastSenderReportMicroseconds; }
double RTCPInboundResult::RemoteRtpTimeStampIncrementGet() const { return record_.remoteRtpTimeStampIncrement; }
std::string RTCPInboundResult::RemoteCNameGet() const { return record_.cname; }
std::string RTCPInboundResult::RemoteNameGet() const { return record_.name; }
std::string RTCPInboundResult::RemoteEmailGet() const { return record_.email; }
std::string RTCPInboundResult::RemotePhoneGet() const { return record_.phone; }
std::string RTCPInboundResult::RemoteLocationGet() const { return record_.location; }
std::string RTCPInboundResult::RemoteToolGet() const { return record_.tool; }
std::string RTCPInboundResult::RemoteNoteGet() const { return record_.note; }
std::string RTCPInboundResult::RemotePrivGet() const { return record_.priv; }
// The pointers are borrowed from receivers_; do not keep them past Finalize.
std::vector<RTCPInboundReceiverDetails*> RTCPInboundResult::ReceiverDetailsGet() const { return receivers_.Get(); }

}  // namespace API
