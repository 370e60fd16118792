#include "rtp/RTPInboundResult.h"

#include <cstdint>

#include "rtp/RTPSessionInfo.h"

namespace API {

using Id = Quorvane::Communication::RTP::InboundResultId;

namespace {
int Low32(long long value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
}  // namespace

RTPInboundResult::RTPInboundResult(RTPSessionInfo& sessionInfo, RTPProtocol& endpoint, Counters counters)
    : AbstractObject(sessionInfo, "Inbound"),
      sessionInfo_(sessionInfo),
      endpoint_(endpoint),
      counters_(std::move(counters)) {}

RTPInboundResult::~RTPInboundResult() = default;

void RTPInboundResult::Initialize() {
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
    AbstractObject::Initialize();
}

void RTPInboundResult::Finalize() { AbstractObject::Finalize(); }

long long RTPInboundResult::SSRCGet() const { return counters_.At(Id::SSRC); }
int RTPInboundResult::MaxSequenceNumberGet() const { return Low32(counters_.At(Id::MaxSequenceNumber)); }
long long RTPInboundResult::NumberOfSequenceCyclesGet() const { return counters_.At(Id::NumberOfSequenceCycles); }
int RTPInboundResult::BaseSequenceNumberGet() const { return Low32(counters_.At(Id::BaseSequenceNumber)); }
int RTPInboundResult::LastBadSequenceNumberGet() const { return Low32(counters_.At(Id::LastBadSequenceNumber)); }
int RTPInboundResult::ProbationGet() const { return Low32(counters_.At(Id::Probation)); }
int RTPInboundResult::PacketsReceivedGet() const { return Low32(counters_.At(Id::PacketsReceived)); }
long long RTPInboundResult::PayloadBytesReceivedGet() const { return counters_.At(Id::PayloadBytesReceived); }
long long RTPInboundResult::BadPacketsReceivedGet() const { return counters_.At(Id::BadPacketsReceived); }
long long RTPInboundResult::MisorderedPacketsReceivedGet() const {
    return counters_.At(Id::MisorderedPacketsReceived);
}
int RTPInboundResult::PriorExpectedGet() const { return Low32(counters_.At(Id::PriorExpected)); }
int RTPInboundResult::PriorRecievedGet() const { return Low32(counters_.At(Id::PriorRecieved)); }
double RTPInboundResult::InterArrivalJitterGet() const {
    return static_cast<double>(counters_.At(Id::InterArrivalJitter)) / 1000000000.0;
}
long long RTPInboundResult::TransitGet() const { return counters_.At(Id::Transit); }
long long RTPInboundResult::TimestampWrapAroundsGet() const { return counters_.At(Id::TimestampWrapArounds); }
long long RTPInboundResult::TimestampPriorGet() const { return counters_.At(Id::TimestampPrior); }

}  // namespace API
