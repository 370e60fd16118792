/*
 * Presents one RTCP receiver record as named attributes. The constructor hands the record to
 * RecordObject under the result that owns the name "ReceiverDetails", RegisterAttributes binds
 * each attribute name to a getter, and each getter returns one field of record_ without computing
 * anything or asking the server.
 */
#include "rtp/RTCPInboundReceiverDetails.h"

#include "rtp/RTCPInboundResult.h"

namespace API {

RTCPInboundReceiverDetails::RTCPInboundReceiverDetails(RTCPInboundResult& result,
                                                       const Quorvane::Communication::RTCP::ReceiverDetails& record)
    : RecordObject(result, "ReceiverDetails", record) {}

// The base class registers its own attributes first, then these are added. Each is given a getter
// and no setter. The name is a plain string that the compiler cannot match to its getter, so keep
// the two in step when editing.
void RTCPInboundReceiverDetails::RegisterAttributes() {
    RecordObject::RegisterAttributes();
    RegisterAttribute("SSRC", &RTCPInboundReceiverDetails::SSRCGet);
    RegisterAttribute("RemoteJitter", &RTCPInboundReceiverDetails::RemoteJitterGet);
    RegisterAttribute("RemotePacketLoss", &RTCPInboundReceiverDetails::RemotePacketLossGet);
    RegisterAttribute("RemoteFractionLoss", &RTCPInboundReceiverDetails::RemoteFractionLossGet);
    RegisterAttribute("RemoteExtendedHighestSequence", &RTCPInboundReceiverDetails::RemoteExtendedHighestSequenceGet);
    RegisterAttribute("RemoteLastSenderReport", &RTCPInboundReceiverDetails::RemoteLastSenderReportGet);
    RegisterAttribute("RemoteDelaySinceLastSenderReport",
                      &RTCPInboundReceiverDetails::RemoteDelaySinceLastSenderReportGet);
    RegisterAttribute("RemoteAverageTransmissionDelay", &RTCPInboundReceiverDetails::RemoteAverageTransmissionDelayGet);
}

// Fields pass through unscaled and independent of each other: a record with packetLoss 3 and
// fractionLoss 0.25 gives exactly 3 and 0.25.
long long RTCPInboundReceiverDetails::SSRCGet() const { return record_.ssrc; }
long long RTCPInboundReceiverDetails::RemoteJitterGet() const { return record_.jitter; }
long long RTCPInboundReceiverDetails::RemotePacketLossGet() const { return record_.packetLoss; }
double RTCPInboundReceiverDetails::RemoteFractionLossGet() const { return record_.fractionLoss; }
long long RTCPInboundReceiverDetails::RemoteExtendedHighestSequenceGet() const { return record_.extendedHighestSequence; }
long long RTCPInboundReceiverDetails::RemoteLastSenderReportGet() const { return record_.lastSenderReport; }
long long RTCPInboundReceiverDetails::RemoteDelaySinceLastSenderReportGet() const {
    return record_.delaySinceLastSenderReport;
}
double RTCPInboundReceiverDetails::RemoteAverageTransmissionDelayGet() const { return record_.averageTransmissionDelay; }

}  // namespace API
