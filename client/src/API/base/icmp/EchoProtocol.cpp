#include "icmp/EchoProtocol.h"

#include "core/ChildObjects.h"
#include "core/RemoteObject.h"
#include "icmp/EchoFamily.h"
#include "icmp/EchoIdentifiers.h"
#include "icmp/ICMPEchoSession.h"
#include "icmp/ICMPProtocol.h"
#include "icmp/ICMPv6EchoSession.h"
#include "icmp/ICMPv6Protocol.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"

namespace API {

template <class Family> class EchoProtocol<Family>::Impl {
public:
    explicit Impl(Configuration& configuration) : configuration(configuration) {}

    Configuration& configuration;
    ChildObjects<Session> sessions;
};

template <class Family>
EchoProtocol<Family>::EchoProtocol(Configuration& configuration)
    : AbstractObject(configuration, Family::ProtocolName), impl_(std::make_unique<Impl>(configuration)) {}

template <class Family> EchoProtocol<Family>::~EchoProtocol() = default;

template <class Family> void EchoProtocol<Family>::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

template <class Family> typename Family::Session* EchoProtocol<Family>::SessionAdd() {
    return SessionAdd(Family::Identifiers().Next());
}

template <class Family> typename Family::Session* EchoProtocol<Family>::SessionAdd(int identifier) {
    Impl& i = *impl_;
    auto& self = static_cast<typename Family::Protocol&>(*this);
    if constexpr (Family::ProtocolCreatesSession) {
        const Quorvane::RPC::RemoteId id = Session::CreateOnServer(self, identifier);
        return i.sessions.Add(new Session(self, id, identifier));
    } else {
        return i.sessions.Add(new Session(self, identifier));
    }
}

template <class Family> void EchoProtocol<Family>::SessionDestroy(Session& session) {
    impl_->sessions.Remove(session);
}

template <class Family> std::vector<typename Family::Session*> EchoProtocol<Family>::SessionGet() const {
    return impl_->sessions.Get();
}

template <class Family> ZephrodynePort* EchoProtocol<Family>::PortGet() { return impl_->configuration.PortGet(); }

template <class Family> typename Family::Configuration& EchoProtocol<Family>::ConfigurationGet() const {
    return impl_->configuration;
}

template class EchoProtocol<ICMPv4Echo>;
template class EchoProtocol<ICMPv6Echo>;

}  // namespace API
