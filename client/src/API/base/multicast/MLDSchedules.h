#pragma once
// The timed actions of MLD sessions. See MembershipSchedules.h for their life.

#include "multicast/MembershipTraits.h"
#include "multicast/MembershipSchedules.h"
#include "Quorvane/Communication/Commands/MLD.h"

namespace API {

class MLDv1MulticastListenerSession;
class MLDv2MulticastListenerSession;

// A timed start of listening of an MLD version 1 session. Sends "MLD.CreateStartSchedule" with
// the session's id.
class MLDv1StartListening : public SessionSchedule<MLDv1StartListening, Quorvane::Communication::MLD::CreateStartSchedule,
                                                   MLDv1MulticastListenerSession> {
public:
    static constexpr const char* ObjectName = "MLDv1StartListening";
    using SessionSchedule::SessionSchedule;
};

// A timed stop of listening of an MLD version 1 session. Sends "MLD.CreateStopSchedule" with the
// session's id.
class MLDv1StopListening : public SessionSchedule<MLDv1StopListening, Quorvane::Communication::MLD::CreateStopSchedule,
                                                  MLDv1MulticastListenerSession> {
public:
    static constexpr const char* ObjectName = "MLDv1StopListening";
    using SessionSchedule::SessionSchedule;
};

// A timed filtered listen of an MLD version 2 session, with its own filter mode and source list.
// Sends "MLD.CreateIPMulticastListenSchedule" with the session's id, then the filter mode Exclude.
class MLDv2IPMulticastListen : public ListenSchedule<MLDv2IPMulticastListen, MLDTraits> {
public:
    static constexpr const char* ObjectName = "MLDv2IPMulticastListen";
    using ListenSchedule::ListenSchedule;
};

}  // namespace API
