/*
 * Gives names and types to the counters that an RTP endpoint reports for received packets.
 * RTPResultView holds the counters; each getter picks one by its InboundResultId through At and,
 * where needed, narrows or scales it. The attributes are registered on those getters, so both ways
 * of reading show the same conversion.
 */
#include "rtp/RTPInboundResult.h"

#include "core/WrappingArithmetic.h"
#include "rtp/RTPSessionInfo.h"

namespace API {

using Id = Quorvane::Communication::RTP::InboundResultId;

// The counters are taken by value and moved on, so a caller that passes a temporary pays for no
// extra copy.
RTPInboundResult::RTPInboundResult(RTPSessionInfo& sessionInfo, RTPProtocol& endpoint, Counters counters)
    : RTPResultView(sessionInfo, endpoint, "Inbound", std::move(counters)) {}

void RTPInboundResult::RegisterAttributes() {
    // The base registers its own attributes first; the names below are added to them and are often
    // shorter than the getters' names.
    RTPResultView::RegisterAttributes();
    RegisterAttribute("SSRC", &RTPInboundResult::SSRCGet);
    RegisterAttribute("MaxSeq", &RTPInboundResult::MaxSequenceNumberGet);
    RegisterAttribute("SeqCycleCount", &RTPInboundResult::NumberOfSequenceCyclesGet);
    RegisterAttribute("BaseSeq", &RTPInboundResult::BaseSequenceNumberGet);
    RegisterAttribute("BadSeq", &RTPInboundResult::LastBadSequenceNumberGet);
    RegisterAttribute("Probation", &RTPInboundResult::ProbationGet);
    RegisterAttribute("Received", &RTPInboundResult::PacketsReceivedGet);
    RegisterAttribute("BadReceived", &RTPInboundResult::BadPacketsReceivedGet);
    RegisterAttribute("Misordered", &RTPInboundResult::MisorderedPacketsReceivedGet);
    RegisterAttribute("ExpectedPrior", &RTPInboundResult::PriorExpectedGet);
    RegisterAttribute("ReceivedPrior", &RTPInboundResult::PriorRecievedGet);
    RegisterAttribute("InterArrivalJitter", &RTPInboundResult::InterArrivalJitterGet);
    RegisterAttribute("Transit", &RTPInboundResult::TransitGet);
    RegisterAttribute("TimestampWraparounds", &RTPInboundResult::TimestampWrapAroundsGet);
    RegisterAttribute("TimestampPrior", &RTPInboundResult::TimestampPriorGet);
}

long long RTPInboundResult::SSRCGet() const { return At(Id::SSRC); }
// RTP sequence numbers have 16 bits and start again at 0 after 65535, so this number orders
// packets only together with the cycle count. Low32 narrows the counter to the int that is
// returned, here and in the other int getters.
int RTPInboundResult::MaxSequenceNumberGet() const { return Low32(At(Id::MaxSequenceNumber)); }
long long RTPInboundResult::NumberOfSequenceCyclesGet() const { return At(Id::NumberOfSequenceCycles); }
int RTPInboundResult::BaseSequenceNumberGet() const { return Low32(At(Id::BaseSequenceNumber)); }
int RTPInboundResult::LastBadSequenceNumberGet() const { return Low32(At(Id::LastBadSequenceNumber)); }
int RTPInboundResult::ProbationGet() const { return Low32(At(Id::Probation)); }
int RTPInboundResult::PacketsReceivedGet() const { return Low32(At(Id::PacketsReceived)); }
// Returned at full width, as a byte total outgrows 32 bits much sooner than a packet count.
long long RTPInboundResult::PayloadBytesReceivedGet() const { return At(Id::PayloadBytesReceived); }
long long RTPInboundResult::BadPacketsReceivedGet() const { return At(Id::BadPacketsReceived); }
long long RTPInboundResult::MisorderedPacketsReceivedGet() const {
    return At(Id::MisorderedPacketsReceived);
}
int RTPInboundResult::PriorExpectedGet() const { return Low32(At(Id::PriorExpected)); }
int RTPInboundResult::PriorRecievedGet() const { return Low32(At(Id::PriorRecieved)); }
double RTPInboundResult::InterArrivalJitterGet() const {
    // The counter is a whole number, and dividing as double keeps the fraction: 2500000 gives
    // 0.0025, where integer division would give 0.
    return static_cast<double>(At(Id::InterArrivalJitter)) / 1000000000.0;
}
// Returned as the counter stands, without the division that the jitter gets, so the two cannot be
// compared directly.
long long RTPInboundResult::TransitGet() const { return At(Id::Transit); }
long long RTPInboundResult::TimestampWrapAroundsGet() const { return At(Id::TimestampWrapArounds); }
long long RTPInboundResult::TimestampPriorGet() const { return At(Id::TimestampPrior); }

}  // namespace API
