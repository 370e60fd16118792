#pragma once
// The number of packets an RTCP endpoint sent, as of the fetch that made this object.

#include "Quorvane/Communication/RTCP.h"
#include "rtp/RecordObject.h"

namespace API {

class RTCPSessionInfo;

class RTCPOutboundResult : public RecordObject<Quorvane::Communication::RTCP::OutboundResult> {
public:

    // Object name "Outbound" below the session information.
    RTCPOutboundResult(RTCPSessionInfo& sessionInfo, const Quorvane::Communication::RTCP::OutboundResult& record);

    void RegisterAttributes() override;

    long long NumberOfPacketsSentGet() const;
};

}  // namespace API
