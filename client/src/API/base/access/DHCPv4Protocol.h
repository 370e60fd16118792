#pragma once
// The DHCPv4 client of a port's IPv4 layer (DHCPProtocol.h), made by
// IPv4Configuration::ProtocolDhcpGet. While a reply of PerformAsync is held, a further
// PerformAsync sends nothing.

#include "access/DHCPTraits.h"
#include "access/DHCPProtocol.h"
#include "core/Proxy.h"

namespace API {

class DHCPv4Protocol final : public DHCPProtocol<DHCPv4Traits>, public proxy::Proxiable<DHCPv4Protocol> {
public:
    // Adopts the server's client `id` that the configuration created; sends nothing.
    DHCPv4Protocol(IPv4Configuration& configuration, const Quorvane::RPC::RemoteId& id);
    ~DHCPv4Protocol() override;

    // The seven settings (each asks the server when printed).
    void RegisterAttributes() override;

    // Sent unchecked, negative values included; the server judges them.
    long long DiscoverInitialTimeoutGet() const;
    void DiscoverInitialTimeoutSet(long long nanoseconds);
    int DiscoverMaxRetriesGet() const;
    void DiscoverMaxRetriesSet(int retries);
    long long RequestInitialTimeoutGet() const;
    void RequestInitialTimeoutSet(long long nanoseconds);
    int RequestMaxRetriesGet() const;
    void RequestMaxRetriesSet(int retries);
    // A server that does not list DHCPv4.GetBroadcastFlag answers true without being asked; one
    // that does not list DHCPv4.SetBroadcastFlag makes the setter raise UnsupportedFeature.
    bool BroadcastFlagIsEnabled() const;
    void BroadcastFlagEnable(bool enable);

    // See DHCPProtocol::SessionInfoGet.
    DHCPv4SessionInfo* DHCPv4SessionInfoGet();
};

}  // namespace API
