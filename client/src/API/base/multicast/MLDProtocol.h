#pragma once
// The MLD side of a port's IPv6 layer, made by IPv6Configuration::ProtocolMldGet
// (MembershipProtocol.h): listener sessions of MLD version 1 or 2, and the protocol-wide
// counters.
//
// Tear-down: "MLD.Destroy", waited for, first; then the sessions (newest first) and the
// counters, also when "MLD.Destroy" failed (the configuration's handle logs that failure).

#include <string>

#include "core/Proxy.h"
#include "multicast/MembershipTraits.h"
#include "multicast/MembershipProtocol.h"

namespace API {

class MLDv1MulticastListenerSession;
class MLDv2MulticastListenerSession;

class MLDProtocol : public MembershipProtocol<MLDTraits>, public proxy::Proxiable<MLDProtocol> {
public:
    // Object name "MLDProtocol" below `configuration`; sends "MLD.Create" with its id.
    explicit MLDProtocol(IPv6Configuration& configuration);
    ~MLDProtocol() override;

    // A new server session for the address (any text that is an IPv6 address; it travels in
    // its uncompressed form). Quorvane::IPv6Address::ParseError for other texts, nothing sent.
    MLDv1MulticastListenerSession* SessionV1Add(const std::string& address);
    MLDv2MulticastListenerSession* SessionV2Add(const std::string& address);
    // Tears the session down; one of another protocol changes nothing.
    void SessionDestroy(MLDv1MulticastListenerSession& session);
    void SessionDestroy(MLDv2MulticastListenerSession& session);
};

}  // namespace API
