#pragma once
// A timed join of an IGMP version 1 or 2 session's group.
// See MembershipSchedules.h for its life.

#include "multicast/MembershipSchedules.h"
#include "Quorvane/Communication/Commands/IGMP.h"

namespace API {

class IGMPv1MemberSession;
class IGMPv2MemberSession;

class IGMPJoin : public SessionSchedule<IGMPJoin, Quorvane::Communication::IGMP::CreateJoinSchedule> {
public:
    static constexpr const char* ObjectName = "IgmpJoin";

    // Sends "IGMP.CreateJoinSchedule" with the session's id.
    explicit IGMPJoin(IGMPv1MemberSession& session);
    explicit IGMPJoin(IGMPv2MemberSession& session);
    ~IGMPJoin() override;
};

}  // namespace API
