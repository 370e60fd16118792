#include "rtp/RTCPOutboundResult.h"

#include "rtp/RTCPSessionInfo.h"

namespace API {

RTCPOutboundResult::RTCPOutboundResult(RTCPSessionInfo& sessionInfo, const Record& record)
    : AbstractObject(sessionInfo, "Outbound"), record_(record) {}

RTCPOutboundResult::~RTCPOutboundResult() = default;

void RTCPOutboundResult::Initialize() {
    RegisterAttribute("PacketsSent", &RTCPOutboundResult::NumberOfPacketsSentGet);
    AbstractObject::Initialize();
}

void RTCPOutboundResult::Finalize() { AbstractObject::Finalize(); }

long long RTCPOutboundResult::NumberOfPacketsSentGet() const { return record_.packetsSent; }

}  // namespace API
