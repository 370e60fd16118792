#pragma once
// One IGMP member session: a multicast group that a port's IPv4 layer is a member of, with IGMP
// version 1, 2 or 3 (MembershipSession.h). The IGMP protocol builds the session of its version
// (IGMPv1MemberSession, ...).

#include "multicast/MembershipTraits.h"
#include "multicast/MembershipSession.h"

namespace API {

class IGMPMemberSession : public MembershipSession<IGMPTraits> {
public:
    ~IGMPMemberSession() override;

    // The parent protocol; PrivateExceptions::NullPointerException "IGMPProtocol" without one.
    IGMPProtocol& GetIGMPProtocol();

protected:
    // Sends "IGMP.CreateSession" on `protocol` with the version and the group.
    IGMPMemberSession(IGMPProtocol& protocol, Quorvane::Communication::IGMP::Version version,
                      Quorvane::IPv4Address group);
};

}  // namespace API
