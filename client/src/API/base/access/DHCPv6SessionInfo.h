#pragma once
// What the server-side DHCPv6 client of an IPv6 layer has done (DHCPSessionInfo.h): the message
// counters as of the last snapshot. Made by DHCPv6Protocol::DHCPv6SessionInfoGet and owned by
// the DHCPv6 client.

#include "access/DHCPTraits.h"
#include "access/DHCPSessionInfo.h"
#include "core/Proxy.h"

namespace API {

class DHCPv6SessionInfo final : public DHCPSessionInfo<DHCPv6Traits>, public proxy::Proxiable<DHCPv6SessionInfo> {
public:
    // Creates the server object (DHCPv6.SessionInfo.CreateSessionInfo) and reads the first
    // snapshot.
    explicit DHCPv6SessionInfo(DHCPv6Protocol& client);
    ~DHCPv6SessionInfo() override;

    long long SolicitTimestampLastGet() const;
    long long AdvertiseTimestampLastGet() const;
    long long RequestTimestampLastGet() const;
    long long ReplyTimestampLastGet() const;
};

}  // namespace API
