#pragma once
// The read side of an RTP endpoint: the inbound results (one per remote source the server
// reports) and the outbound result. The endpoint owns exactly one for its life.
//
// Inbound results are fetched anew on every InboundResultGet and every refresh; the objects of
// the previous fetch go before the request, so a request that fails leaves none, while a reply
// that does not decode leaves them as they were (rtp/ReleasingFetch.h). The outbound result is
// made (and fetched) on first request and refreshes itself.

#include <memory>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"

namespace API {

class RTPInboundResult;
class RTPOutboundResult;
class RTPProtocol;

class RTPSessionInfo : public AbstractObject {
public:
    // Object name "SessionInfo" below the endpoint; sends nothing.
    explicit RTPSessionInfo(RTPProtocol& endpoint);
    ~RTPSessionInfo() override;

    // Releases the inbound results (the last first), then the outbound result.
    void Finalize() override;
    // Fetches the inbound results.
    void RefreshImpl() override;

    // Fetches the inbound results: the objects of the previous fetch are released.
    std::vector<RTPInboundResult*> InboundResultGet();
    // Made and fetched on the first call, the same object afterwards.
    RTPOutboundResult* OutboundResultGet();

    RTPProtocol& GetRTPProtocol() const;

private:
    class Impl;

    RTPProtocol& endpoint_;
    PrivateState<RTPSessionInfo, Impl> impl_;
};

}  // namespace API
