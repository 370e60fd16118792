#pragma once
// A timed filtered listen of an IGMP version 3 session, with its own filter mode and source list.
// See MembershipSchedules.h for its life.

#include "multicast/MembershipFamily.h"
#include "multicast/MembershipSchedules.h"
#include "Quorvane/Communication/Commands/IGMP.h"

namespace API {

class IGMPv3MemberSession;

class IGMPIPMulticastListen : public ListenSchedule<IGMPIPMulticastListen, IGMPFamily> {
public:
    static constexpr const char* ObjectName = "IpMulticastListen";

    // Sends "IGMP.CreateIPMulticastListenSchedule" with the session's id, then the filter mode Exclude.
    explicit IGMPIPMulticastListen(IGMPv3MemberSession& session);
    ~IGMPIPMulticastListen() override;
};

}  // namespace API
