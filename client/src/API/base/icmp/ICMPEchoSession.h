#pragma once
// An ICMP echo session on a port's IPv4 configuration (EchoSession.h): TTL (default 255) and
// type of service (default 0, not sent until set). Its destroy command is one-way.

#include "core/Proxy.h"
#include "icmp/EchoTraits.h"
#include "icmp/EchoSession.h"

namespace API {

class ICMPEchoSession final : public EchoSession<ICMPv4EchoTraits>, public proxy::Proxiable<ICMPEchoSession> {
public:
    // For the server session `id` that `protocol` created; sends nothing.
    ICMPEchoSession(ICMPProtocol& protocol, const Quorvane::RPC::RemoteId& id, int identifier);
    ~ICMPEchoSession() override;

    void TtlSet(int ttl);
    int TtlGet() const;
    // Callable on a const session; it still sends and caches.
    void TypeOfServiceSet(int tos) const;
    int TypeOfServiceGet() const;
    void EchoStatsClear();

    ICMPProtocol* GetICMPProtocol();
};

}  // namespace API
