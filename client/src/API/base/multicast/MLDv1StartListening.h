#pragma once
// A timed start of listening of an MLD version 1 session.
// See MembershipSchedules.h for its life.

#include "multicast/MembershipSchedules.h"
#include "Quorvane/Communication/Commands/MLD.h"

namespace API {

class MLDv1MulticastListenerSession;

class MLDv1StartListening : public SessionSchedule<MLDv1StartListening, Quorvane::Communication::MLD::CreateStartSchedule> {
public:
    static constexpr const char* ObjectName = "MLDv1StartListening";

    // Sends "MLD.CreateStartSchedule" with the session's id.
    explicit MLDv1StartListening(MLDv1MulticastListenerSession& session);
    ~MLDv1StartListening() override;
};

}  // namespace API
