#pragma once
// The IGMP member sessions of versions 1 and 2: membership is reported and ended by command. The
// session keeps no membership state; the server alone knows it. Both versions behave alike; the
// named classes give the version and the class name of the error for a schedule they do not make.

#include <typeinfo>

#include "core/Proxy.h"
#include "multicast/IGMPMemberSession.h"

namespace API {

template <class Self, Quorvane::Communication::IGMP::Version V>
class IGMPJoinLeaveSession : public IGMPMemberSession, public proxy::Proxiable<Self> {
public:
    static constexpr Quorvane::Communication::IGMP::Version WireVersion = V;

    // Sends "IGMP.CreateSession" on `protocol` with this version and the group.
    IGMPJoinLeaveSession(IGMPProtocol& protocol, Quorvane::IPv4Address group);

    // "IGMP.Join" and "IGMP.Leave", each waited for; sent every time.
    void Join();
    void Leave();

    // IGMPJoin or IGMPLeave.
    Schedule* createSchedule(const std::type_info& type) override;
};

class IGMPv1MemberSession : public IGMPJoinLeaveSession<IGMPv1MemberSession, Quorvane::Communication::IGMP::Version::V1> {
public:
    static constexpr const char* ClassName = "IGMPv1MemberSession";
    using IGMPJoinLeaveSession::IGMPJoinLeaveSession;
};

class IGMPv2MemberSession : public IGMPJoinLeaveSession<IGMPv2MemberSession, Quorvane::Communication::IGMP::Version::V2> {
public:
    static constexpr const char* ClassName = "IGMPv2MemberSession";
    using IGMPJoinLeaveSession::IGMPJoinLeaveSession;
};

extern template class IGMPJoinLeaveSession<IGMPv1MemberSession, Quorvane::Communication::IGMP::Version::V1>;
extern template class IGMPJoinLeaveSession<IGMPv2MemberSession, Quorvane::Communication::IGMP::Version::V2>;

}  // namespace API
