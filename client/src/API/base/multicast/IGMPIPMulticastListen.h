#pragma once
// A timed filtered listen of an IGMP version 3 session, with its own filter mode and source list.
// See MembershipSchedules.h for its life.

#include "multicast/MembershipSchedules.h"
#include "Quorvane/Communication/Commands/IGMP.h"
#include "Quorvane/IPv4Address.h"

namespace API {

class IGMPv3MemberSession;

struct IGMPIPMulticastListenCommands {
    using Create = Quorvane::Communication::IGMP::CreateIPMulticastListenSchedule;
    using SetFilterMode = Quorvane::Communication::IGMP::Schedule::SetFilterMode;
    using SetSourceList = Quorvane::Communication::IGMP::Schedule::SetSourceList;
    using FilterMode = Quorvane::Communication::IGMP::FilterMode;
    using Address = Quorvane::IPv4Address;
};

class IGMPIPMulticastListen : public ListenSchedule<IGMPIPMulticastListen, IGMPIPMulticastListenCommands> {
public:
    static constexpr const char* ObjectName = "IpMulticastListen";

    // Sends "IGMP.CreateIPMulticastListenSchedule" with the session's id, then the filter mode Exclude.
    explicit IGMPIPMulticastListen(IGMPv3MemberSession& session);
    ~IGMPIPMulticastListen() override;
};

}  // namespace API
