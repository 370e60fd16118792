#pragma once
// One reception report that a remote source of an RTCP endpoint sent: a copy of one record.

#include "Quorvane/Communication/RTCP.h"
#include "rtp/RecordObject.h"

namespace API {

class RTCPInboundResult;

class RTCPInboundReceiverDetails : public RecordObject<Quorvane::Communication::RTCP::ReceiverDetails> {
public:

    // Object name "ReceiverDetails" below the inbound result.
    RTCPInboundReceiverDetails(RTCPInboundResult& result, const Quorvane::Communication::RTCP::ReceiverDetails& record);

    void RegisterAttributes() override;

    long long SSRCGet() const;
    long long RemoteJitterGet() const;
    long long RemotePacketLossGet() const;
    double RemoteFractionLossGet() const;
    long long RemoteExtendedHighestSequenceGet() const;
    long long RemoteLastSenderReportGet() const;
    long long RemoteDelaySinceLastSenderReportGet() const;
    double RemoteAverageTransmissionDelayGet() const;
};

}  // namespace API
