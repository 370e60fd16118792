/*
 * Owns the result objects of one RTP endpoint and decides when they are fetched and released.
 * Inbound results are replaced as a set by each successful fetch, while the outbound result is
 * created once and kept.
 */
#include "rtp/RTPSessionInfo.h"

#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "Quorvane/Communication/Commands/RTP.h"
#include "rtp/RTPInboundResult.h"
#include "rtp/RTPOutboundResult.h"
#include "rtp/RTPProtocol.h"
#include "rtp/ReleasingFetch.h"

namespace API {

namespace Commands = Quorvane::Communication::RTP;

class RTPSessionInfo::Impl {
public:
    ChildObject<RTPOutboundResult> outbound;
    ChildObjects<RTPInboundResult> inbound;
};

RTPSessionInfo::RTPSessionInfo(RTPProtocol& endpoint)
    : AbstractObject(endpoint, "SessionInfo"), endpoint_(endpoint), impl_(std::make_unique<Impl>()) {}

RTPSessionInfo::~RTPSessionInfo() = default;

void RTPSessionInfo::Finalize() {
    // The check lets Finalize run again after impl_ is gone. The results hold references to this
    // object, so they are released before the base is finalized.
    if (impl_) {
        impl_->inbound.clear();
        impl_->outbound.reset();
        impl_.reset();
    }
    AbstractObject::Finalize();
}

// Replaces the inbound objects, so pointers from an earlier InboundResultGet end here too; the
// outbound result is not refreshed.
void RTPSessionInfo::RefreshImpl() { InboundResultGet(); }

std::vector<RTPInboundResult*> RTPSessionInfo::InboundResultGet() {
    ChildObjects<RTPInboundResult>& inbound = impl_->inbound;
    std::vector<Commands::InboundResult> reply =
        Detail::ReleasingFetch<Commands::GetInboundResults>(endpoint_, [&inbound] { inbound.clear(); });
    for (Commands::InboundResult& counters : reply)
        inbound.Add(new RTPInboundResult(*this, endpoint_, std::move(counters)));
    // The pointers stay owned by impl_; a reply without sources gives an empty vector.
    return inbound.Get();
}

RTPOutboundResult* RTPSessionInfo::OutboundResultGet() {
    ChildObject<RTPOutboundResult>& outbound = impl_->outbound;
    return KeptOrMade(outbound, [&] { return new RTPOutboundResult(*this, endpoint_); });
}

RTPProtocol& RTPSessionInfo::GetRTPProtocol() const { return endpoint_; }

}  // namespace API
