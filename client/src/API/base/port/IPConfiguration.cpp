/*
 * Implements the IPv4 and IPv6 configurations of a port over their traits. Construction asks the
 * server for the configuration object and stops if no id comes back; only then is the state for
 * pending requests and protocol children set up. Derived classes reach that state through
 * pending() and the slot overloads until Finalize takes it down, children first.
 */
#include "port/IPConfiguration.h"

#include "core/Exception.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"
#include "port/ZephrodynePort.h"

namespace API {
namespace {

// The id of the new server object; a reply that is no id is a server error.
template <class Traits> Quorvane::RPC::RemoteId CreateConfigurationOnServer(ZephrodynePort& port) {
    Quorvane::RPC::RemoteId id = port.send<typename Traits::Create>();
    // Checked before the RemoteObject base receives the id, so no configuration is ever built
    // around an empty one.
    if (id.isEmpty()) {
        using Quorvane::Communication::GetTypeName;
        throw TechnicalError(GetTypeName(Quorvane::RPC::Identity<typename Traits::Create>()) + " answered no id");
    }
    return id;
}

}  // namespace

template <class Traits> class IPConfiguration<Traits>::Impl {
public:
    // Declared first and so destroyed last, after the protocol children.
    typename Traits::Pending pending;
    // Released in the order multicast, DHCP, echo (Finalize, and the reverse order of declaration).
    ChildObject<typename Traits::Icmp> icmp;
    ChildObject<typename Traits::Dhcp> dhcp;
    ChildObject<typename Traits::Multicast> multicast;
};

template <class Traits>
IPConfiguration<Traits>::IPConfiguration(ZephrodynePort& port)
    : Layer3Configuration(port, Traits::ObjectName),
      RemoteObject<typename Traits::Configuration, NoDestroy>(port.getClient(),
                                                              CreateConfigurationOnServer<Traits>(port)),
      impl_(std::make_unique<Impl>()) {}

template <class Traits> IPConfiguration<Traits>::~IPConfiguration() = default;

// The null check allows a repeated call: impl_ is already empty then, and reaching for the
// children through it would fail.
template <class Traits> void IPConfiguration<Traits>::Finalize() {
    // The protocols go first, in their agreed order.
    if (impl_) {
        impl_->multicast.reset();
        impl_->dhcp.reset();
        impl_->icmp.reset();
    }
    impl_.reset();
    this->releaseRemote();
    Layer3Configuration::Finalize();
}

template <class Traits> bool IPConfiguration<Traits>::IsValidLayer3Address(const std::string& address) {
    return Traits::Address::IsValidAddress(address);
}

// Const, yet it hands out modifiable state, so const members of the derived classes can start or
// collect requests.
template <class Traits> typename Traits::Pending& IPConfiguration<Traits>::pending() const {
    return impl_->pending;
}

// The unnamed pointer only selects the overload by its type and is null when ProtocolChild passes
// it, so it must not be dereferenced. With IPv4, ProtocolChild<DHCPv4Protocol> lands here. The
// three child types of a family must differ, or the overloads would collide.
template <class Traits>
ChildObject<typename Traits::Dhcp>& IPConfiguration<Traits>::protocolSlot(typename Traits::Dhcp*) {
    return impl_->dhcp;
}

template <class Traits>
ChildObject<typename Traits::Icmp>& IPConfiguration<Traits>::protocolSlot(typename Traits::Icmp*) {
    return impl_->icmp;
}

template <class Traits>
ChildObject<typename Traits::Multicast>& IPConfiguration<Traits>::protocolSlot(typename Traits::Multicast*) {
    return impl_->multicast;
}

template class IPConfiguration<IPv4ConfigurationTraits>;
template class IPConfiguration<IPv6ConfigurationTraits>;

}  // namespace API
