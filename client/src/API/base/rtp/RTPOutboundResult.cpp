#include "rtp/RTPOutboundResult.h"

#include "Quorvane/Communication/Commands/RTP.h"
#include "rtp/RTPProtocol.h"
#include "rtp/RTPSessionInfo.h"

namespace API {

namespace Commands = Quorvane::Communication::RTP;
using Id = Commands::OutboundResultId;

RTPOutboundResult::RTPOutboundResult(RTPSessionInfo& sessionInfo, RTPProtocol& endpoint)
    : AbstractObject(sessionInfo, "Outbound"), sessionInfo_(sessionInfo), endpoint_(endpoint) {
    RefreshImpl();
}

RTPOutboundResult::~RTPOutboundResult() = default;

void RTPOutboundResult::Initialize() {
    RegisterAttribute("TimestampWrapArounds", &RTPOutboundResult::TimestampWrapAroundsGet);
    RegisterAttribute("SequenceNumberWrapArounds", &RTPOutboundResult::SequenceNumberWrapAroundsGet);
    RegisterAttribute("PacketsSent", &RTPOutboundResult::NumberOfPacketsSentGet);
    RegisterAttribute("OctetsSent", &RTPOutboundResult::NumberOfOctetsSentGet);
    RegisterAttribute("PacketsLost", &RTPOutboundResult::NumberOfPacketsLostGet);
    AbstractObject::Initialize();
}

void RTPOutboundResult::Finalize() { AbstractObject::Finalize(); }

void RTPOutboundResult::RefreshImpl() { counters_.Set(endpoint_.send<Commands::GetOutboundResult>()); }

long long RTPOutboundResult::TimestampWrapAroundsGet() const { return counters_.At(Id::TimestampWrapArounds); }
long long RTPOutboundResult::SequenceNumberWrapAroundsGet() const {
    return counters_.At(Id::SequenceNumberWrapArounds);
}
long long RTPOutboundResult::NumberOfPacketsSentGet() const { return counters_.At(Id::NumberOfPacketsSent); }
long long RTPOutboundResult::NumberOfOctetsSentGet() const { return counters_.At(Id::NumberOfOctetsSent); }
long long RTPOutboundResult::NumberOfPacketsLostGet() const { return counters_.At(Id::NumberOfPacketsLost); }

}  // namespace API
