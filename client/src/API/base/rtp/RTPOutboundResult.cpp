/*
 * Keeps a local copy of an endpoint's sending counters and answers its getters from that copy. The
 * constructor and later refreshes share RefreshImpl, which fetches a whole new counter map; the
 * getters look up one id each through At and send nothing.
 */
#include "rtp/RTPOutboundResult.h"

#include "Quorvane/Communication/Commands/RTP.h"
#include "rtp/RTPProtocol.h"
#include "rtp/RTPSessionInfo.h"

namespace API {

namespace Commands = Quorvane::Communication::RTP;
using Id = Commands::OutboundResultId;

RTPOutboundResult::RTPOutboundResult(RTPSessionInfo& sessionInfo, RTPProtocol& endpoint)
    : RTPResultView(sessionInfo, endpoint, "Outbound", {}) {
    // The base starts with an empty map, so without this fetch the getters would raise
    // CounterUnavailable until a refresh.
    RefreshImpl();
}

void RTPOutboundResult::RegisterAttributes() {
    RTPResultView::RegisterAttributes();
    RegisterAttribute("TimestampWrapArounds", &RTPOutboundResult::TimestampWrapAroundsGet);
    RegisterAttribute("SequenceNumberWrapArounds", &RTPOutboundResult::SequenceNumberWrapAroundsGet);
    RegisterAttribute("PacketsSent", &RTPOutboundResult::NumberOfPacketsSentGet);
    RegisterAttribute("OctetsSent", &RTPOutboundResult::NumberOfOctetsSentGet);
    RegisterAttribute("PacketsLost", &RTPOutboundResult::NumberOfPacketsLostGet);
}

// The send is evaluated before Set runs, so a request that throws leaves the previous counters in
// record_.
void RTPOutboundResult::RefreshImpl() { record_.Set(EndpointGet().send<Commands::GetOutboundResult>()); }

long long RTPOutboundResult::TimestampWrapAroundsGet() const { return At(Id::TimestampWrapArounds); }
long long RTPOutboundResult::SequenceNumberWrapAroundsGet() const {
    return At(Id::SequenceNumberWrapArounds);
}
long long RTPOutboundResult::NumberOfPacketsSentGet() const { return At(Id::NumberOfPacketsSent); }
long long RTPOutboundResult::NumberOfOctetsSentGet() const { return At(Id::NumberOfOctetsSent); }
long long RTPOutboundResult::NumberOfPacketsLostGet() const { return At(Id::NumberOfPacketsLost); }

}  // namespace API
