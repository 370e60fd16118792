#include "access/DHCPProtocol.h"

#include "access/DHCPFamily.h"
#include "access/DHCPv4Protocol.h"
#include "access/DHCPv4SessionInfo.h"
#include "access/DHCPv6Protocol.h"
#include "access/DHCPv6SessionInfo.h"
#include "core/ChildObject.h"
#include "core/HeldReply.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"
#include "port/ZephrodynePort.h"

namespace API {

template <class Family> class DHCPProtocol<Family>::Impl {
public:
    // The session information goes first, then the held reply, unread.
    ~Impl() {
        sessionInfo.reset();
        perform.drop();
    }

    HeldReply<void> perform{Family::HeldPerform};
    ChildObject<Info> sessionInfo;
};

template <class Family>
DHCPProtocol<Family>::DHCPProtocol(Configuration& configuration, const Quorvane::RPC::RemoteId& id)
    : AbstractObject(configuration, Family::ProtocolName),
      RemoteObject<typename Family::Protocol, NoDestroy>(configuration.PortGet()->getClient(), id),
      impl_(std::make_unique<Impl>()) {}

template <class Family> DHCPProtocol<Family>::~DHCPProtocol() = default;

template <class Family> void DHCPProtocol<Family>::Finalize() {
    impl_.reset();
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Family> void DHCPProtocol<Family>::Perform() {
    impl_->perform.collect([this] { this->template send<typename Family::Perform>(); });
}

template <class Family> void DHCPProtocol<Family>::PerformAsync() {
    impl_->perform.start([this] { return this->template send_async<typename Family::Perform>(); });
}

template <class Family> void DHCPProtocol<Family>::Release() { this->template send<typename Family::Release>(); }

template <class Family> bool DHCPProtocol<Family>::ReleaseIsEnabled() const {
    return this->template send<typename Family::GetReleaseEnabled>();
}

template <class Family> void DHCPProtocol<Family>::ReleaseEnable(bool enable) {
    this->template send<typename Family::SetReleaseEnabled>(enable);
}

template <class Family> RetransmissionPolicy DHCPProtocol<Family>::RetransmissionPolicyGet() const {
    return Detail::RetransmissionPolicyFromWire(this->template send<typename Family::GetRetransmissionPolicy>());
}

template <class Family> void DHCPProtocol<Family>::RetransmissionPolicySet(RetransmissionPolicy policy) {
    this->template send<typename Family::SetRetransmissionPolicy>(
        Detail::RetransmissionPolicyToWireAs<typename Family::WirePolicy>(policy));
}

template <class Family> typename Family::Info* DHCPProtocol<Family>::SessionInfoGet() {
    ChildObject<Info>& slot = impl_->sessionInfo;
    return KeptOrMade(slot, [&] { return new Info(static_cast<typename Family::Protocol&>(*this)); });
}

template class DHCPProtocol<DHCPv4Family>;
template class DHCPProtocol<DHCPv6Family>;

}  // namespace API
