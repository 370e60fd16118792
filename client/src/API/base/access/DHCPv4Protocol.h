#pragma once
// The DHCPv4 client that a traffic server runs for the IPv4 layer of a port, made by
// IPv4Configuration::ProtocolDhcpGet. The server does all DHCP work; this object starts it and
// collects its outcome, asks for a release, reads and writes the client's settings and hands out
// the session information. No setting is cached: every getter asks the server.
//
// PerformAsync starts the exchange without waiting and holds its reply; while a reply is held, a
// further PerformAsync sends nothing, and Perform collects the held outcome (raising its error,
// API::DHCPFailed for a failed exchange) instead of starting another one. Tear-down drops a held
// reply unread and sends nothing: no command removes the server's client.

#include <memory>

#include "access/RetransmissionPolicy.h"
#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class DHCPv4SessionInfo;
class IPv4Configuration;

class DHCPv4Protocol : public AbstractObject,
                       public Quorvane::RPC::ClientObject<DHCPv4Protocol>,
                       public proxy::Proxiable<DHCPv4Protocol> {
public:
    // Adopts the server's client `id` that the configuration created; sends nothing.
    DHCPv4Protocol(IPv4Configuration& configuration, const Quorvane::RPC::RemoteId& id);
    ~DHCPv4Protocol() override;

    // Registers the seven settings (each asks the server when printed).
    void Initialize() override;
    // Releases the session information, drops a held reply; sends nothing.
    void Finalize() override;

    void Perform();
    void PerformAsync();
    void Release();

    // Sent unchecked, negative values included; the server judges them.
    long long DiscoverInitialTimeoutGet() const;
    void DiscoverInitialTimeoutSet(long long nanoseconds);
    int DiscoverMaxRetriesGet() const;
    void DiscoverMaxRetriesSet(int retries);
    long long RequestInitialTimeoutGet() const;
    void RequestInitialTimeoutSet(long long nanoseconds);
    int RequestMaxRetriesGet() const;
    void RequestMaxRetriesSet(int retries);
    bool ReleaseIsEnabled() const;
    void ReleaseEnable(bool enable);
    // A server that does not list DHCPv4.GetBroadcastFlag answers true without being asked; one
    // that does not list DHCPv4.SetBroadcastFlag makes the setter raise UnsupportedFeature.
    bool BroadcastFlagIsEnabled() const;
    void BroadcastFlagEnable(bool enable);
    // A wire value outside the table reads as Unknown. Only RfcSuggested and FixedTiming can be
    // set; anything else raises PrivateExceptions::InvalidArgumentException and sends nothing.
    RetransmissionPolicy RetransmissionPolicyGet() const;
    void RetransmissionPolicySet(RetransmissionPolicy policy);

    // Made on the first call (creating it on the server and reading its first snapshot), then
    // the same object. A failed creation keeps nothing; the next call tries again.
    DHCPv4SessionInfo* DHCPv4SessionInfoGet();

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
