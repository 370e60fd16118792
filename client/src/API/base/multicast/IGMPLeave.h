#pragma once
// A timed leave of an IGMP version 1 or 2 session's group.
// See MembershipSchedules.h for its life.

#include "multicast/MembershipSchedules.h"
#include "Quorvane/Communication/Commands/IGMP.h"

namespace API {

class IGMPv1MemberSession;
class IGMPv2MemberSession;

class IGMPLeave : public SessionSchedule<IGMPLeave, Quorvane::Communication::IGMP::CreateLeaveSchedule> {
public:
    static constexpr const char* ObjectName = "IGMPLeave";

    // Sends "IGMP.CreateLeaveSchedule" with the session's id.
    explicit IGMPLeave(IGMPv1MemberSession& session);
    explicit IGMPLeave(IGMPv2MemberSession& session);
    ~IGMPLeave() override;
};

}  // namespace API
