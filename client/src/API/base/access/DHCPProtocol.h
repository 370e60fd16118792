#pragma once
// The DHCP client that a traffic server runs for the IP layer of a port, for either family of
// DHCPTraits.h (DHCPv4Protocol, DHCPv6Protocol), made by the configuration's ProtocolDhcpGet. The
// server does all DHCP work; this object starts it and collects its outcome, asks for a release,
// reads and writes the client's settings and hands out the session information. No setting is
// cached: every getter asks the server.
//
// PerformAsync starts the exchange without waiting and holds its reply; what a further
// PerformAsync does while a reply is held is the family's (DHCPTraits.h). Perform collects the
// held outcome (raising its error, API::DHCPFailed for a failed exchange) instead of starting
// another one. Tear-down drops a held reply unread and sends nothing: no command removes the
// server's client.

#include <memory>

#include "access/RetransmissionPolicy.h"
#include "core/AbstractObject.h"
#include "core/RemoteObject.h"

namespace API {

template <class Traits>
class DHCPProtocol : public AbstractObject, public RemoteObject<typename Traits::Protocol, NoDestroy> {
public:
    using Configuration = typename Traits::Configuration;
    using Info = typename Traits::Info;

    ~DHCPProtocol() override;

    // Releases the session information, drops a held reply; sends nothing.
    void Finalize() override;

    void Perform();
    void PerformAsync();
    void Release();
    bool ReleaseIsEnabled() const;
    void ReleaseEnable(bool enable);

    // A wire value outside the table reads as Unknown. Only RfcSuggested and FixedTiming can be
    // set; anything else raises PrivateExceptions::InvalidArgumentException and sends nothing.
    RetransmissionPolicy RetransmissionPolicyGet() const;
    void RetransmissionPolicySet(RetransmissionPolicy policy);

protected:
    // Adopts the server's client `id` that the configuration created; sends nothing.
    DHCPProtocol(Configuration& configuration, const Quorvane::RPC::RemoteId& id);

    // Made on the first call (creating it on the server and reading its first snapshot), then
    // the same object. A failed creation keeps nothing; the next call tries again.
    Info* SessionInfoGet();

private:
    class Impl;
    PrivateState<typename Traits::Protocol, Impl> impl_;
};

}  // namespace API
