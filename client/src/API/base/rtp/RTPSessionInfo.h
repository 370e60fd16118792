#pragma once
// The read side of an RTP endpoint: the inbound results (one per remote source the server
// reports) and the outbound result. The endpoint owns exactly one for its life.
//
// Inbound results are fetched anew on every InboundResultGet and every refresh. The objects of
// the previous fetch stay while the request waits and are released when it fails (so a request
// that fails leaves none) or once its reply has decoded, before the new ones are made; a reply
// that does not decode leaves them as they were, and a wait whose script code destroyed the
// session information ends the call as ServedObjectDied, touching it no more
// (rtp/ReleasingFetch.h). The outbound result is made (and fetched) on first request and
// refreshes itself.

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
