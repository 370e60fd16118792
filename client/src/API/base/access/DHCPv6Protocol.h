#pragma once
// The DHCPv6 client of a port's IPv6 layer (DHCPProtocol.h), made by
// IPv6Configuration::ProtocolDhcpGet: besides the common settings, the retransmission timers of
// the five message kinds. Every PerformAsync sends and holds its reply in place of one held
// before, which is dropped unread.

#include "access/DHCPTraits.h"
#include "access/DHCPProtocol.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/DHCPv6.h"

namespace API {

class DHCPv6Protocol final : public DHCPProtocol<DHCPv6Traits>, public proxy::Proxiable<DHCPv6Protocol> {
public:
    // Adopts the server's client `id` that the configuration created; sends nothing.
    DHCPv6Protocol(IPv6Configuration& configuration, const Quorvane::RPC::RemoteId& id);
    ~DHCPv6Protocol() override;

    // "RetransmissionPolicy" and the twenty timers (each asks the server when printed).
    void RegisterAttributes() override;

    // The retransmission timers of the message kinds: <kind><setting>Set and <kind><setting>Get for
    // the kinds Solicit, Request, Confirm, Renew and Inform and the settings InitialTimeout,
    // MaxTimeout, MaxDuration (nanoseconds, long long) and MaxRetries (a count, int), one row each
    // of QUORVANE_DHCPV6_TIMERS. Sent unchecked, zero and negative values included.
#define ZEPH_DHCPV6_TIMER_DECLARATIONS(kind, setting, T) \
    void kind##setting##Set(T value);                    \
    T kind##setting##Get() const;
    QUORVANE_DHCPV6_TIMERS(ZEPH_DHCPV6_TIMER_DECLARATIONS)
#undef ZEPH_DHCPV6_TIMER_DECLARATIONS

    // See DHCPProtocol::SessionInfoGet.
    DHCPv6SessionInfo* DHCPv6SessionInfoGet();
};

}  // namespace API
