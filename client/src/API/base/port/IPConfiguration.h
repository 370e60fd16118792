#pragma once
// What the IPv4 and IPv6 configurations of a port share, over their traits type (IPConfigurationTraits.h):
// the server object (created with the port's id, torn down with the port: no Destroy of its own),
// the requests started ahead, and the three protocol children (DHCP client, echo protocol,
// multicast protocol), each made on first use and owned by the configuration.
//
// The typed getters of the children (ProtocolDhcpGet, ProtocolIcmpGet, ProtocolIgmpGet,
// ProtocolMldGet) are declared by the named classes and defined in wiring/ (the child classes sit
// in folders above the port), through ProtocolChild.

#include <memory>

#include "core/ChildObject.h"
#include "core/RemoteObject.h"
#include "port/IPConfigurationTraits.h"
#include "port/Layer3Configuration.h"

namespace API {

class ZephrodynePort;

template <class Traits>
class IPConfiguration : public Layer3Configuration, public RemoteObject<typename Traits::Configuration, NoDestroy> {
public:
    // Creates the server object (Traits::Create with the port's id); an error propagates, and a
    // reply that is no id is API::TechnicalError "<create command> answered no id".
    explicit IPConfiguration(ZephrodynePort& port);
    ~IPConfiguration() override;

    // Releases the protocol children (multicast, DHCP, echo, in this order) and drops the
    // uncollected requests; sends nothing for the configuration's server object.
    void Finalize() override;

    // Whether the text is a valid address of the family (no prefix length).
    static bool IsValidLayer3Address(const std::string& address);

protected:
    // The protocol child of type P (one of the family's Dhcp, Icmp, Multicast): made by `make`
    // (which returns a new P) on the first call, then the same object. A failed `make` or
    // Initialize leaves none, so the next call tries again.
    template <class P, class Make> P* ProtocolChild(Make&& make) {
        ChildObject<P>& slot = protocolSlot(static_cast<P*>(nullptr));
        return KeptOrMade(slot, std::forward<Make>(make));
    }

    // The family's requests started ahead; refused after Finalize (PrivateState).
    typename Traits::Pending& pending() const;

private:
    class Impl;
    ChildObject<typename Traits::Dhcp>& protocolSlot(typename Traits::Dhcp*);
    ChildObject<typename Traits::Icmp>& protocolSlot(typename Traits::Icmp*);
    ChildObject<typename Traits::Multicast>& protocolSlot(typename Traits::Multicast*);

    PrivateState<typename Traits::Configuration, Impl> impl_;
};

}  // namespace API
