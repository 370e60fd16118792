#pragma once
// The IGMP side of a port's IPv4 layer, made by IPv4Configuration::ProtocolIgmpGet
// (MembershipProtocol.h): member sessions of IGMP version 1, 2 or 3, and the protocol-wide
// counters.
//
// Tear-down: the sessions (newest first), then the counters, then "IGMP.Destroy" one-way; no
// failure reaches the caller.

#include <string>

#include "core/Proxy.h"
#include "multicast/MembershipTraits.h"
#include "multicast/MembershipProtocol.h"

namespace API {

class IGMPv1MemberSession;
class IGMPv2MemberSession;
class IGMPv3MemberSession;

class IGMPProtocol : public MembershipProtocol<IGMPTraits>, public proxy::Proxiable<IGMPProtocol> {
public:
    // Object name "IGMPProtocol" below `configuration`; sends "IGMP.Create" with its id.
    explicit IGMPProtocol(IPv4Configuration& configuration);
    ~IGMPProtocol() override;

    // A new server session for the group (any text that is an IPv4 address; it travels in its
    // canonical form). Quorvane::IPv4Address::ParseError for other texts, nothing sent.
    IGMPv1MemberSession* SessionV1Add(const std::string& group);
    IGMPv2MemberSession* SessionV2Add(const std::string& group);
    IGMPv3MemberSession* SessionV3Add(const std::string& group);
    // Tears the session down; one of another protocol changes nothing.
    void SessionDestroy(IGMPv1MemberSession& session);
    void SessionDestroy(IGMPv2MemberSession& session);
    void SessionDestroy(IGMPv3MemberSession& session);
};

}  // namespace API
