#pragma once
// An IGMP version 2 member session: membership is reported and ended by command. The session
// keeps no membership state; the server alone knows it.

#include "core/Proxy.h"
#include "multicast/IGMPMemberSession.h"

namespace API {

class IGMPv2MemberSession : public IGMPMemberSession, public proxy::Proxiable<IGMPv2MemberSession> {
public:
    static constexpr Quorvane::Communication::IGMP::Version WireVersion = Quorvane::Communication::IGMP::Version::V2;

    // Built by IGMPProtocol for the server session `id`; sends nothing.
    IGMPv2MemberSession(IGMPProtocol& protocol, const Quorvane::RPC::RemoteId& id, Quorvane::IPv4Address group);
    ~IGMPv2MemberSession() override;

    void Initialize() override;
    void Finalize() override;

    // "IGMP.Join" and "IGMP.Leave", each waited for; sent every time.
    void Join();
    void Leave();

    // IGMPJoin or IGMPLeave.
    Schedule* createSchedule(const std::type_info& type) override;
};

}  // namespace API
