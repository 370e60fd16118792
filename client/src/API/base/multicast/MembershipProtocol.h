#pragma once
// The membership protocol of one port's layer-3 configuration, for either family of
// MembershipTraits.h (IGMPProtocol on the IPv4 configuration, MLDProtocol on the IPv6 one): the
// proxy of the server's protocol object of that layer, made by the configuration on first
// request ("<Area>.Create" with the configuration's id). It creates sessions (one multicast
// address each, of a version of the family; no duplicate check), keeps them in creation order
// until they are destroyed, and owns the protocol-wide counters.
//
// Tear-down: the sessions (newest first) and the counters, and the protocol's Destroy as the
// family says: one-way after them, or waited for before them (a failure leaves Finalize and the
// destructor releases the rest).

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/RemoteObject.h"

namespace API {

template <class Traits>
class MembershipProtocol
    : public RemoteObject<typename Traits::Protocol, typename Traits::Destroy, Traits::ProtocolDestroy>,
      public AbstractObject {
public:
    using Session = typename Traits::Session;
    using Info = typename Traits::ProtocolInfo;

    ~MembershipProtocol() override;

    void Finalize() override;

    // The sessions in creation order.
    std::vector<Session*> SessionGet();

    // The counters, made on the first call.
    Info* ProtocolInfoGet();
    // Tears the counters down; std::runtime_error when there are none or `info` is another object.
    void ProtocolInfoDestroy(Info& info);

protected:
    // Object name of the family below `configuration`; sends "<Area>.Create" with its id.
    explicit MembershipProtocol(typename Traits::Configuration& configuration);

    // A new server session of the version class S for the address (any text that is an address
    // of the family; it travels in its canonical form). The address type's ParseError for other
    // texts, nothing sent.
    template <class S> S* add(const std::string& address);
    // Tears the session down; one of another protocol changes nothing.
    void destroy(Session& session);

private:
    class Impl;
    PrivateState<typename Traits::Protocol, Impl> impl_;
};

}  // namespace API
