#pragma once
// The timed actions of IGMP sessions. See MembershipSchedules.h for their life.

#include "multicast/MembershipTraits.h"
#include "multicast/MembershipSchedules.h"
#include "Quorvane/Communication/Commands/IGMP.h"

namespace API {

class IGMPv1MemberSession;
class IGMPv2MemberSession;
class IGMPv3MemberSession;

// A timed join of an IGMP version 1 or 2 session's group. Sends "IGMP.CreateJoinSchedule" with
// the session's id.
class IGMPJoin : public SessionSchedule<IGMPJoin, Quorvane::Communication::IGMP::CreateJoinSchedule,
                                        IGMPv1MemberSession, IGMPv2MemberSession> {
public:
    static constexpr const char* ObjectName = "IgmpJoin";
    using SessionSchedule::SessionSchedule;
};

// A timed leave of an IGMP version 1 or 2 session's group. Sends "IGMP.CreateLeaveSchedule" with
// the session's id.
class IGMPLeave : public SessionSchedule<IGMPLeave, Quorvane::Communication::IGMP::CreateLeaveSchedule,
                                         IGMPv1MemberSession, IGMPv2MemberSession> {
public:
    static constexpr const char* ObjectName = "IGMPLeave";
    using SessionSchedule::SessionSchedule;
};

// A timed filtered listen of an IGMP version 3 session, with its own filter mode and source
// list. Sends "IGMP.CreateIPMulticastListenSchedule" with the session's id, then the filter mode
// Exclude.
class IGMPIPMulticastListen : public ListenSchedule<IGMPIPMulticastListen, IGMPTraits> {
public:
    static constexpr const char* ObjectName = "IpMulticastListen";
    using ListenSchedule::ListenSchedule;
};

}  // namespace API
