#pragma once
// The results of an RTCP endpoint at one moment: one inbound result per remote source, with the
// reception reports that source sent, and the outbound result. Made by the endpoint
// (RTCPProtocol::SessionInfo), which fetches them at once; a refresh fetches both again, the
// inbound results first. The inbound results held go before their request (a request that fails
// leaves none, a reply that does not decode leaves them, rtp/ReleasingFetch.h); the new ones are
// in place before the outbound result is asked for, which replaces the held one once it came.

#include <memory>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"

namespace API {

class RTCPInboundResult;
class RTCPOutboundResult;
class RTCPProtocol;

class RTCPSessionInfo : public AbstractObject {
public:
    // Object name "RTCPSessionInfo" below the endpoint; fetches the results, and an error of the
    // fetch leaves the constructor.
    explicit RTCPSessionInfo(RTCPProtocol& endpoint);
    ~RTCPSessionInfo() override;

    // Releases the outbound result, then the inbound results (the last first).
    void Finalize() override;
    // Fetches the results again ("RTCP.GetInboundResults", "RTCP.GetOutboundResult").
    void RefreshImpl() override;

    // The results of the last fetch; send nothing.
    std::vector<RTCPInboundResult*> InboundResultsGet() const;
    RTCPOutboundResult* OutboundResultsGet() const;

    RTCPProtocol& GetRTCPProtocol();
    const RTCPProtocol& GetRTCPProtocol() const;

private:
    class Impl;

    RTCPProtocol& endpoint_;
    PrivateState<RTCPSessionInfo, Impl> impl_;
};

}  // namespace API
