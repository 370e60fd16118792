#pragma once
// One reception report that a remote source of an RTCP endpoint sent: a copy of one record.

#include "core/AbstractObject.h"
#include "Quorvane/Communication/RTCP.h"

namespace API {

class RTCPInboundResult;

class RTCPInboundReceiverDetails : public AbstractObject {
public:
    using Record = Quorvane::Communication::RTCP::ReceiverDetails;

    // Object name "ReceiverDetails" below the inbound result.
    RTCPInboundReceiverDetails(RTCPInboundResult& result, const Record& record);
    ~RTCPInboundReceiverDetails() override;

    void Initialize() override;
    void Finalize() override;

    long long SSRCGet() const;
    long long RemoteJitterGet() const;
    long long RemotePacketLossGet() const;
    double RemoteFractionLossGet() const;
    long long RemoteExtendedHighestSequenceGet() const;
    long long RemoteLastSenderReportGet() const;
    long long RemoteDelaySinceLastSenderReportGet() const;
    double RemoteAverageTransmissionDelayGet() const;

private:
    Record record_;
};

}  // namespace API
