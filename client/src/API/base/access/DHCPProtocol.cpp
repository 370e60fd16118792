/*
 * Drives the server's DHCP client for both IP families from one template, with the command types
 * and names taken from the traits. Perform and PerformAsync share one held reply, while the other
 * commands are sent directly and wait for nothing held. The session information is made on demand
 * and kept in the private state, which Finalize drops before it releases the remote id.
 */
#include "access/DHCPProtocol.h"

#include "access/DHCPTraits.h"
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

template <class Traits> class DHCPProtocol<Traits>::Impl {
public:
    // The session information goes first, then the held reply, unread.
    ~Impl() {
        sessionInfo.reset();
        perform.drop();
    }

    HeldReply<void> perform{Traits::HeldPerform};
    ChildObject<Info> sessionInfo;
};

template <class Traits>
DHCPProtocol<Traits>::DHCPProtocol(Configuration& configuration, const Quorvane::RPC::RemoteId& id)
    : AbstractObject(configuration, Traits::ProtocolName),
      RemoteObject<typename Traits::Protocol, NoDestroy>(configuration.PortGet()->getClient(), id),
      impl_(std::make_unique<Impl>()) {}

template <class Traits> DHCPProtocol<Traits>::~DHCPProtocol() = default;

template <class Traits> void DHCPProtocol<Traits>::Finalize() {
    impl_.reset();
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Traits> void DHCPProtocol<Traits>::Perform() {
    // The callable sends the blocking command, and is there for the case that no started exchange
    // is waiting to be collected.
    impl_->perform.collect([this] { this->template send<typename Traits::Perform>(); });
}

template <class Traits> void DHCPProtocol<Traits>::PerformAsync() {
    impl_->perform.start([this] { return this->template send_async<typename Traits::Perform>(); });
}

template <class Traits> void DHCPProtocol<Traits>::Release() { this->template send<typename Traits::Release>(); }

template <class Traits> bool DHCPProtocol<Traits>::ReleaseIsEnabled() const {
    return this->template send<typename Traits::GetReleaseEnabled>();
}

template <class Traits> void DHCPProtocol<Traits>::ReleaseEnable(bool enable) {
    this->template send<typename Traits::SetReleaseEnabled>(enable);
}

template <class Traits> RetransmissionPolicy DHCPProtocol<Traits>::RetransmissionPolicyGet() const {
    return Detail::RetransmissionPolicyFromWire(this->template send<typename Traits::GetRetransmissionPolicy>());
}

template <class Traits> void DHCPProtocol<Traits>::RetransmissionPolicySet(RetransmissionPolicy policy) {
    // The policy is converted while the argument is evaluated, so a value that cannot be converted
    // throws before the command is sent.
    this->template send<typename Traits::SetRetransmissionPolicy>(
        Detail::RetransmissionPolicyToWireAs<typename Traits::WirePolicy>(policy));
}

template <class Traits> typename Traits::Info* DHCPProtocol<Traits>::SessionInfoGet() {
    ChildObject<Info>& slot = impl_->sessionInfo;
    // The downcast holds only because each family's protocol class derives from this template with
    // its own traits.
    return KeptOrMade(slot, [&] { return new Info(static_cast<typename Traits::Protocol&>(*this)); });
}

// The member bodies are visible only in this source file, so each family must be instantiated
// here; a further one needs its own line.
template class DHCPProtocol<DHCPv4Traits>;
template class DHCPProtocol<DHCPv6Traits>;

}  // namespace API
