#pragma once
// The number of packets an RTCP endpoint sent, as of the fetch that made this object.

#include "core/AbstractObject.h"
#include "Quorvane/Communication/RTCP.h"

namespace API {

class RTCPSessionInfo;

class RTCPOutboundResult : public AbstractObject {
public:
    using Record = Quorvane::Communication::RTCP::OutboundResult;

    // Object name "Outbound" below the session information.
    RTCPOutboundResult(RTCPSessionInfo& sessionInfo, const Record& record);
    ~RTCPOutboundResult() override;

    void Initialize() override;
    void Finalize() override;

    long long NumberOfPacketsSentGet() const;

private:
    Record record_;
};

}  // namespace API
