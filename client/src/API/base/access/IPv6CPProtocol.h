#pragma once
// The IPv6 control protocol of PPP (PPPControlProtocol.h), made by PPPProtocol::NcpIpv6cpAdd: the
// negotiated values are the local and remote interface identifiers.

#include <string>

#include "access/PPPControlTraits.h"
#include "access/PPPControlProtocol.h"
#include "core/Proxy.h"

namespace API {

class IPv6CPProtocol final : public PPPControlProtocol<IPv6CPTraits>, public proxy::Proxiable<IPv6CPProtocol> {
public:
    // Sends nothing.
    explicit IPv6CPProtocol(PPPProtocol& ppp);
    ~IPv6CPProtocol() override;

    // "InterfaceIdentifier" and "InterfaceIdentifierRemote" of descriptions.
    std::string InterfaceIdentifierGet() const;
    std::string InterfaceIdentifierRemoteGet() const;
};

}  // namespace API
