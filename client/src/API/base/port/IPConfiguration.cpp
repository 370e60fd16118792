#include "port/IPConfiguration.h"

#include "core/Exception.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"
#include "port/ZephrodynePort.h"

namespace API {
namespace {

// The id of the new server object; a reply that is no id is a server error.
template <class Family> Quorvane::RPC::RemoteId CreateConfigurationOnServer(ZephrodynePort& port) {
    Quorvane::RPC::RemoteId id = port.send<typename Family::Create>();
    if (id.isEmpty()) {
        using Quorvane::Communication::GetTypeName;
        throw TechnicalError(GetTypeName(Quorvane::RPC::Identity<typename Family::Create>()) + " answered no id");
    }
    return id;
}

}  // namespace

template <class Family> class IPConfiguration<Family>::Impl {
public:
    typename Family::Pending pending;
    // Released in the order multicast, DHCP, echo (Finalize, and the reverse order of declaration).
    ChildObject<typename Family::Icmp> icmp;
    ChildObject<typename Family::Dhcp> dhcp;
    ChildObject<typename Family::Multicast> multicast;
};

template <class Family>
IPConfiguration<Family>::IPConfiguration(ZephrodynePort& port)
    : Layer3Configuration(port, Family::ObjectName),
      RemoteObject<typename Family::Configuration, NoDestroy>(port.getClient(),
                                                              CreateConfigurationOnServer<Family>(port)),
      impl_(std::make_unique<Impl>()) {}

template <class Family> IPConfiguration<Family>::~IPConfiguration() = default;

template <class Family> void IPConfiguration<Family>::Finalize() {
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

template <class Family> bool IPConfiguration<Family>::IsValidLayer3Address(const std::string& address) {
    return Family::Address::IsValidAddress(address);
}

template <class Family> typename Family::Pending& IPConfiguration<Family>::pending() const {
    return impl_->pending;
}

template <class Family>
ChildObject<typename Family::Dhcp>& IPConfiguration<Family>::protocolSlot(typename Family::Dhcp*) {
    return impl_->dhcp;
}

template <class Family>
ChildObject<typename Family::Icmp>& IPConfiguration<Family>::protocolSlot(typename Family::Icmp*) {
    return impl_->icmp;
}

template <class Family>
ChildObject<typename Family::Multicast>& IPConfiguration<Family>::protocolSlot(typename Family::Multicast*) {
    return impl_->multicast;
}

template class IPConfiguration<IPv4Layer>;
template class IPConfiguration<IPv6Layer>;

}  // namespace API
