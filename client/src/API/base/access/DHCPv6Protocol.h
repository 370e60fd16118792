#pragma once
// The DHCPv6 client that a traffic server runs for the IPv6 layer of a port, made by
// IPv6Configuration::ProtocolDhcpGet. The server does all DHCP work; this object starts it and
// collects its outcome, asks for a release, reads and writes the retransmission settings of the
// five message kinds and the retransmission policy, and hands out the session information. No
// setting is cached: every getter asks the server.
//
// Every PerformAsync sends and holds its reply in place of one held before, which is dropped
// unread; Perform collects the held outcome (raising its error, API::DHCPFailed for a failed
// exchange) instead of starting another one. Tear-down drops a held reply unread and sends
// nothing: no command removes the server's client.

#include <memory>

#include "access/RetransmissionPolicy.h"
#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class DHCPv6SessionInfo;
class IPv6Configuration;

class DHCPv6Protocol : public AbstractObject,
                       public Quorvane::RPC::ClientObject<DHCPv6Protocol>,
                       public proxy::Proxiable<DHCPv6Protocol> {
public:
    // Adopts the server's client `id` that the configuration created; sends nothing.
    DHCPv6Protocol(IPv6Configuration& configuration, const Quorvane::RPC::RemoteId& id);
    ~DHCPv6Protocol() override;

    // Registers "RetransmissionPolicy" and the twenty timers (each asks the server when printed).
    void Initialize() override;
    // Releases the session information, drops a held reply; sends nothing.
    void Finalize() override;

    void Perform();
    void PerformAsync();
    void Release();
    void ReleaseEnable(bool enable);
    bool ReleaseIsEnabled() const;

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

    // A wire value outside the table reads as Unknown. Only RfcSuggested and FixedTiming can be
    // set; anything else raises PrivateExceptions::InvalidArgumentException and sends nothing.
    RetransmissionPolicy RetransmissionPolicyGet() const;
    void RetransmissionPolicySet(RetransmissionPolicy policy);

    // Made on the first call (creating it on the server and reading its first snapshot), then
    // the same object. A failed creation keeps nothing; the next call tries again.
    DHCPv6SessionInfo* DHCPv6SessionInfoGet();

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
