#pragma once
// A timed filtered listen of an MLD version 2 session, with its own filter mode and source list.
// See MembershipSchedules.h for its life.

#include "multicast/MembershipFamily.h"
#include "multicast/MembershipSchedules.h"
#include "Quorvane/Communication/Commands/MLD.h"

namespace API {

class MLDv2MulticastListenerSession;

class MLDv2IPMulticastListen : public ListenSchedule<MLDv2IPMulticastListen, MLDFamily> {
public:
    static constexpr const char* ObjectName = "MLDv2IPMulticastListen";

    // Sends "MLD.CreateIPMulticastListenSchedule" with the session's id, then the filter mode Exclude.
    explicit MLDv2IPMulticastListen(MLDv2MulticastListenerSession& session);
    ~MLDv2IPMulticastListen() override;
};

}  // namespace API
