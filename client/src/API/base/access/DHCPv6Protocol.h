#pragma once
// The DHCPv6 client of a port's IPv6 layer (DHCPProtocol.h), made by
// IPv6Configuration::ProtocolDhcpGet: besides the common settings, the retransmission timers of
// the five message kinds. Every PerformAsync sends and holds its reply in place of one held
// before, which is dropped unread.

#include "access/DHCPFamily.h"
#include "access/DHCPProtocol.h"
#include "core/Proxy.h"

namespace API {

class DHCPv6Protocol final : public DHCPProtocol<DHCPv6Family>, public proxy::Proxiable<DHCPv6Protocol> {
public:
    // Adopts the server's client `id` that the configuration created; sends nothing.
    DHCPv6Protocol(IPv6Configuration& configuration, const Quorvane::RPC::RemoteId& id);
    ~DHCPv6Protocol() override;

    // "RetransmissionPolicy" and the twenty timers (each asks the server when printed).
    void RegisterAttributes() override;

    // The retransmission timers of the message kinds (see QUORVANE_DHCPV6_TIMERS): times in
    // nanoseconds, retry limits as counts. Sent unchecked, zero and negative values included.
    void SolicitInitialTimeoutSet(long long nanoseconds);
    long long SolicitInitialTimeoutGet() const;
    void SolicitMaxTimeoutSet(long long nanoseconds);
    long long SolicitMaxTimeoutGet() const;
    void SolicitMaxRetriesSet(int retries);
    int SolicitMaxRetriesGet() const;
    void SolicitMaxDurationSet(long long nanoseconds);
    long long SolicitMaxDurationGet() const;
    void RequestInitialTimeoutSet(long long nanoseconds);
    long long RequestInitialTimeoutGet() const;
    void RequestMaxTimeoutSet(long long nanoseconds);
    long long RequestMaxTimeoutGet() const;
    void RequestMaxRetriesSet(int retries);
    int RequestMaxRetriesGet() const;
    void RequestMaxDurationSet(long long nanoseconds);
    long long RequestMaxDurationGet() const;
    void ConfirmInitialTimeoutSet(long long nanoseconds);
    long long ConfirmInitialTimeoutGet() const;
    void ConfirmMaxTimeoutSet(long long nanoseconds);
    long long ConfirmMaxTimeoutGet() const;
    void ConfirmMaxRetriesSet(int retries);
    int ConfirmMaxRetriesGet() const;
    void ConfirmMaxDurationSet(long long nanoseconds);
    long long ConfirmMaxDurationGet() const;
    void RenewInitialTimeoutSet(long long nanoseconds);
    long long RenewInitialTimeoutGet() const;
    void RenewMaxTimeoutSet(long long nanoseconds);
    long long RenewMaxTimeoutGet() const;
    void RenewMaxRetriesSet(int retries);
    int RenewMaxRetriesGet() const;
    void RenewMaxDurationSet(long long nanoseconds);
    long long RenewMaxDurationGet() const;
    void InformInitialTimeoutSet(long long nanoseconds);
    long long InformInitialTimeoutGet() const;
    void InformMaxTimeoutSet(long long nanoseconds);
    long long InformMaxTimeoutGet() const;
    void InformMaxRetriesSet(int retries);
    int InformMaxRetriesGet() const;
    void InformMaxDurationSet(long long nanoseconds);
    long long InformMaxDurationGet() const;

    // See DHCPProtocol::SessionInfoGet.
    DHCPv6SessionInfo* DHCPv6SessionInfoGet();
};

}  // namespace API
