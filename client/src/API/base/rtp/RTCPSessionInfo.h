#pragma once
// The results of an RTCP endpoint at one moment: one inbound result per remote source, with the
// reception reports that source sent, and the outbound result. Made by the endpoint
// (RTCPProtocol::SessionInfo), which fetches them at once; a refresh fetches both again, the
// inbound results first. The inbound results held stay while their request waits and are
// released when it fails (a request that fails leaves none) or once its reply has decoded, before
// the new ones are made; a reply that does not decode leaves them, and a wait whose script code
// destroyed the session information ends the refresh as ServedObjectDied, touching it no more
// (rtp/ReleasingFetch.h). The new inbound results are in place before the outbound result is
// asked for, which replaces the held one once it came.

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
