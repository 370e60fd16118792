#pragma once
// An IGMP version 2 member session: membership is reported and ended by command. The session
// keeps no membership state; the server alone knows it.

#include "core/Proxy.h"
#include "multicast/IGMPMemberSession.h"

namespace API {

class IGMPv2MemberSession : public IGMPMemberSession, public proxy::Proxiable<IGMPv2MemberSession> {
public:
    static constexpr Quorvane::Communication::IGMP::Version WireVersion = Quorvane::Communication::IGMP::Version::V2;

    // Sends "IGMP.CreateSession" on `protocol` with this version and the group.
    IGMPv2MemberSession(IGMPProtocol& protocol, Quorvane::IPv4Address group);
    ~IGMPv2MemberSession() override;

    // "IGMP.Join" and "IGMP.Leave", each waited for; sent every time.
    void Join();
    void Leave();

    // IGMPJoin or IGMPLeave.
    Schedule* createSchedule(const std::type_info& type) override;
};

}  // namespace API
