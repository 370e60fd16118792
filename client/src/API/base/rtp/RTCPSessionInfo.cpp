/*
 * Gathers the results of an RTCP endpoint with two requests and turns each record into a child
 * object. The constructor runs the same refresh as later updates, so a constructed object has
 * results from the start. The getters then only lend pointers to the children, which the next
 * successful refresh replaces.
 */
#include "rtp/RTCPSessionInfo.h"

#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "Quorvane/Communication/Commands/RTCP.h"
#include "rtp/RTCPInboundResult.h"
#include "rtp/RTCPOutboundResult.h"
#include "rtp/RTCPProtocol.h"
#include "rtp/ReleasingFetch.h"

namespace API {

namespace Commands = Quorvane::Communication::RTCP;

class RTCPSessionInfo::Impl {
public:
    // Spelled out so that the release order does not depend on the order in which the members are
    // declared.
    ~Impl() {
        outbound.reset();
        inbound.clear();
    }

    ChildObjects<RTCPInboundResult> inbound;
    ChildObject<RTCPOutboundResult> outbound;
};

RTCPSessionInfo::RTCPSessionInfo(RTCPProtocol& endpoint)
    : AbstractObject(endpoint, "RTCPSessionInfo"), endpoint_(endpoint), impl_(std::make_unique<Impl>()) {
    // During construction this virtual call runs this class's own version, whatever a derived
    // class overrides.
    RefreshImpl();
}

RTCPSessionInfo::~RTCPSessionInfo() = default;

void RTCPSessionInfo::Finalize() {
    // The children refer to this object as their parent, so they go before the base is finalized.
    impl_.reset();
    AbstractObject::Finalize();
}

void RTCPSessionInfo::RefreshImpl() {
    // The inbound results are taken in before the outbound result is asked for: a failed outbound
    // request leaves the new inbound results and the previous outbound result.
    Impl& state = *impl_;
    const std::vector<Commands::InboundResult> inbound =
        Detail::ReleasingFetch<Commands::GetInboundResults>(endpoint_, [&state] { state.inbound.clear(); });
    for (const Commands::InboundResult& record : inbound) state.inbound.Add(new RTCPInboundResult(*this, record));
    const Commands::OutboundResult outbound = endpoint_.send<Commands::GetOutboundResult>();
    // The new object is complete before the held one is replaced, so both exist for a moment.
    state.outbound = ChildObject<RTCPOutboundResult>(new RTCPOutboundResult(*this, outbound));
}

std::vector<RTCPInboundResult*> RTCPSessionInfo::InboundResultsGet() const { return impl_->inbound.Get(); }

RTCPOutboundResult* RTCPSessionInfo::OutboundResultsGet() const { return impl_->outbound.Get(); }

RTCPProtocol& RTCPSessionInfo::GetRTCPProtocol() { return endpoint_; }
const RTCPProtocol& RTCPSessionInfo::GetRTCPProtocol() const { return endpoint_; }

}  // namespace API
