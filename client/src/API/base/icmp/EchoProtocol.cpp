/*
 * Creates, lists and destroys the echo sessions of one configuration, with one body for ICMP and
 * ICMPv6. SessionAdd without an argument draws an identifier from the family's sequence and passes
 * it to the other overload, which builds the session and puts it in the list inside Impl. The
 * sessions live until SessionDestroy or Finalize removes them.
 */
#include "icmp/EchoProtocol.h"

#include "core/ChildObjects.h"
#include "core/RemoteObject.h"
#include "icmp/EchoTraits.h"
#include "icmp/EchoIdentifiers.h"
#include "icmp/ICMPEchoSession.h"
#include "icmp/ICMPProtocol.h"
#include "icmp/ICMPv6EchoSession.h"
#include "icmp/ICMPv6Protocol.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"

namespace API {

template <class Traits> class EchoProtocol<Traits>::Impl {
public:
    explicit Impl(Configuration& configuration) : configuration(configuration) {}

    Configuration& configuration;
    ChildObjects<Session> sessions;
};

template <class Traits>
EchoProtocol<Traits>::EchoProtocol(Configuration& configuration)
    : AbstractObject(configuration, Traits::ProtocolName), impl_(std::make_unique<Impl>(configuration)) {}

template <class Traits> EchoProtocol<Traits>::~EchoProtocol() = default;

// Dropping Impl destroys the sessions before the base is finalized. The other methods dereference
// impl_, so none of them may be called afterwards.
template <class Traits> void EchoProtocol<Traits>::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

template <class Traits> typename Traits::Session* EchoProtocol<Traits>::SessionAdd() {
    return SessionAdd(Traits::Identifiers().Next());
}

template <class Traits> typename Traits::Session* EchoProtocol<Traits>::SessionAdd(int identifier) {
    Impl& i = *impl_;
    auto& self = static_cast<typename Traits::Protocol&>(*this);
    // The two Session constructors take different arguments, so the choice is made at compile time
    // and the other family's branch is not instantiated.
    if constexpr (Traits::ProtocolCreatesSession) {
        // The server's id must exist before the proxy does; an error here leaves with no Session
        // built and the list untouched.
        const Quorvane::RPC::RemoteId id = Session::CreateOnServer(self, identifier);
        return i.sessions.Add(new Session(self, id, identifier));
    } else {
        return i.sessions.Add(new Session(self, identifier));
    }
}

template <class Traits> void EchoProtocol<Traits>::SessionDestroy(Session& session) {
    impl_->sessions.Remove(session);
}

template <class Traits> std::vector<typename Traits::Session*> EchoProtocol<Traits>::SessionGet() const {
    return impl_->sessions.Get();
}

template <class Traits> ZephrodynePort* EchoProtocol<Traits>::PortGet() { return impl_->configuration.PortGet(); }

template <class Traits> typename Traits::Configuration& EchoProtocol<Traits>::ConfigurationGet() const {
    return impl_->configuration;
}

// The template bodies are in this source, so both families are instantiated here for the other
// sources to link against.
template class EchoProtocol<ICMPv4EchoTraits>;
template class EchoProtocol<ICMPv6EchoTraits>;

}  // namespace API
