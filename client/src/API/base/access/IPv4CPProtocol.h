#pragma once
// The IPv4 control protocol of PPP (PPPControlProtocol.h), made by PPPProtocol::NcpIpcpAdd: it
// also proposes a local address or asks the peer for one. Addresses travel as texts; the server
// judges them.

#include <string>

#include "access/PPPControlTraits.h"
#include "access/PPPControlProtocol.h"
#include "core/Proxy.h"

namespace API {

class IPv4CPProtocol final : public PPPControlProtocol<IPv4CPTraits>, public proxy::Proxiable<IPv4CPProtocol> {
public:
    // Sends nothing.
    explicit IPv4CPProtocol(PPPProtocol& ppp);
    ~IPv4CPProtocol() override;

    void IpAddressSet(const std::string& address);
    void IpAddressPeerProvided();
    // "IPAddress" and "RemoteIPAddress" of descriptions.
    std::string IpAddressGet() const;
    std::string IpAddressRemoteGet() const;
};

}  // namespace API
