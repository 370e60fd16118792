#pragma once
// A timed filtered listen of an MLD version 2 session, with its own filter mode and source list.
// See MembershipSchedules.h for its life.

#include "multicast/MembershipSchedules.h"
#include "Quorvane/Communication/Commands/MLD.h"
#include "Quorvane/IPv6Address.h"

namespace API {

class MLDv2MulticastListenerSession;

struct MLDv2IPMulticastListenCommands {
    using Create = Quorvane::Communication::MLD::CreateIPMulticastListenSchedule;
    using SetFilterMode = Quorvane::Communication::MLD::Schedule::SetFilterMode;
    using SetSourceList = Quorvane::Communication::MLD::Schedule::SetSourceList;
    using FilterMode = Quorvane::Communication::MLD::FilterMode;
    using Address = Quorvane::IPv6Address;
};

class MLDv2IPMulticastListen : public ListenSchedule<MLDv2IPMulticastListen, MLDv2IPMulticastListenCommands> {
public:
    static constexpr const char* ObjectName = "MLDv2IPMulticastListen";

    // Sends "MLD.CreateIPMulticastListenSchedule" with the session's id, then the filter mode Exclude.
    explicit MLDv2IPMulticastListen(MLDv2MulticastListenerSession& session);
    ~MLDv2IPMulticastListen() override;
};

}  // namespace API
