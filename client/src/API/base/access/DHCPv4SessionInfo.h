#pragma once
// What the server-side DHCPv4 client of an IPv4 layer has done (DHCPSessionInfo.h): the message
// counters as of the last snapshot and, asked of the server on every call, the addresses,
// options, lease time and transaction id of the current lease. Made by
// DHCPv4Protocol::DHCPv4SessionInfoGet and owned by the DHCPv4 client.

#include <map>
#include <string>

#include "access/DHCPTraits.h"
#include "access/DHCPSessionInfo.h"
#include "core/Proxy.h"

namespace API {

class DHCPv4SessionInfo final : public DHCPSessionInfo<DHCPv4Traits>, public proxy::Proxiable<DHCPv4SessionInfo> {
public:
    // Creates the server object (DHCPv4.SessionInfo.CreateSessionInfo) and reads the first
    // snapshot.
    explicit DHCPv4SessionInfo(DHCPv4Protocol& client);
    ~DHCPv4SessionInfo() override;

    // The family's counters, then the live "SiAddr", "GiAddr", "DHCPServer", "LeaseTime" and
    // "TransactionID".
    void RegisterAttributes() override;

    long long DiscoverTimestampLastGet() const;
    long long OfferTimestampLastGet() const;
    long long RequestTimestampLastGet() const;
    long long AckTimestampLastGet() const;

    // Asked of the server on every call.
    std::string SiAddrGet() const;
    std::string GiAddrGet() const;
    std::string DHCPServerAddrGet() const;
    // Option number to option text; a new map on every call.
    std::map<long long, std::string> DHCPOptionGet() const;
    long long LeaseTimeGet() const;
    // The 32-bit wire value widened with its sign (all bits set gives -1).
    long long TransactionIDGet() const;
};

}  // namespace API
