#pragma once
// A timed stop of listening of an MLD version 1 session.
// See MembershipSchedules.h for its life.

#include "multicast/MembershipSchedules.h"
#include "Quorvane/Communication/Commands/MLD.h"

namespace API {

class MLDv1MulticastListenerSession;

class MLDv1StopListening : public SessionSchedule<MLDv1StopListening, Quorvane::Communication::MLD::CreateStopSchedule> {
public:
    static constexpr const char* ObjectName = "MLDv1StopListening";

    // Sends "MLD.CreateStopSchedule" with the session's id.
    explicit MLDv1StopListening(MLDv1MulticastListenerSession& session);
    ~MLDv1StopListening() override;
};

}  // namespace API
