#pragma once
// An IGMP version 3 session (ListenSession.h): "IGMP.IPMulticastListen" sets the source filter mode and
// the sources together; IGMPIPMulticastListen is its schedule.

#include "core/Proxy.h"
#include "multicast/ListenSession.h"

namespace API {

class IGMPv3MemberSession : public ListenSession<IGMPTraits>, public proxy::Proxiable<IGMPv3MemberSession> {
public:
    static constexpr Quorvane::Communication::IGMP::Version WireVersion = Quorvane::Communication::IGMP::Version::V3;

    // Sends "IGMP.CreateSession" on `protocol` with this version and the group.
    IGMPv3MemberSession(IGMPProtocol& protocol, Quorvane::IPv4Address group);
    ~IGMPv3MemberSession() override;
};

}  // namespace API
