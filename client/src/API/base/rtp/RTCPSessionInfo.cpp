#include "rtp/RTCPSessionInfo.h"

#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "Quorvane/Communication/Commands/RTCP.h"
#include "rtp/RTCPInboundResult.h"
#include "rtp/RTCPOutboundResult.h"
#include "rtp/RTCPProtocol.h"

namespace API {

namespace Commands = Quorvane::Communication::RTCP;

class RTCPSessionInfo::Impl {
public:
    ~Impl() {
        outbound.reset();
        inbound.clear();
    }

    ChildObjects<RTCPInboundResult> inbound;
    ChildObject<RTCPOutboundResult> outbound;
};

RTCPSessionInfo::RTCPSessionInfo(RTCPProtocol& endpoint)
    : AbstractObject(endpoint, "RTCPSessionInfo"), endpoint_(endpoint), impl_(std::make_unique<Impl>()) {
    RefreshImpl();
}

RTCPSessionInfo::~RTCPSessionInfo() = default;

void RTCPSessionInfo::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void RTCPSessionInfo::RefreshImpl() {
    // Both replies are read before anything held changes.
    const std::vector<Commands::InboundResult> inbound = endpoint_.send<Commands::GetInboundResults>();
    const Commands::OutboundResult outbound = endpoint_.send<Commands::GetOutboundResult>();

    Impl& state = *impl_;
    state.inbound.clear();
    for (const Commands::InboundResult& record : inbound) state.inbound.Add(new RTCPInboundResult(*this, record));
    state.outbound = ChildObject<RTCPOutboundResult>(new RTCPOutboundResult(*this, outbound));
}

std::vector<RTCPInboundResult*> RTCPSessionInfo::InboundResultsGet() const { return impl_->inbound.Get(); }

RTCPOutboundResult* RTCPSessionInfo::OutboundResultsGet() const { return impl_->outbound.Get(); }

RTCPProtocol& RTCPSessionInfo::GetRTCPProtocol() { return endpoint_; }
const RTCPProtocol& RTCPSessionInfo::GetRTCPProtocol() const { return endpoint_; }

}  // namespace API
