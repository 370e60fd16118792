/*
 * Presents the outbound record of one fetch as an object below the session information, with its
 * packet count as a getter and as the "PacketsSent" attribute, both read from record_.
 */
#include "rtp/RTCPOutboundResult.h"

#include "rtp/RTCPSessionInfo.h"

namespace API {

RTCPOutboundResult::RTCPOutboundResult(RTCPSessionInfo& sessionInfo,
                                       const Quorvane::Communication::RTCP::OutboundResult& record)
    : RecordObject(sessionInfo, "Outbound", record) {}

void RTCPOutboundResult::RegisterAttributes() {
    RecordObject::RegisterAttributes();
    RegisterAttribute("PacketsSent", &RTCPOutboundResult::NumberOfPacketsSentGet);
}

long long RTCPOutboundResult::NumberOfPacketsSentGet() const { return record_.packetsSent; }

}  // namespace API
