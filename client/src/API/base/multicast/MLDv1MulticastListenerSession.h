#pragma once
// An MLD version 1 listener session: listening is started and stopped by command. The session
// keeps no listening state; the server alone knows it.

#include "core/Proxy.h"
#include "multicast/MLDMulticastListenerSession.h"

namespace API {

class MLDv1MulticastListenerSession : public MLDMulticastListenerSession, public proxy::Proxiable<MLDv1MulticastListenerSession> {
public:
    static constexpr Quorvane::Communication::MLD::Version WireVersion = Quorvane::Communication::MLD::Version::V1;

    // Sends "MLD.CreateSession" on `protocol` with this version and the address.
    MLDv1MulticastListenerSession(MLDProtocol& protocol, Quorvane::IPv6Address address);
    ~MLDv1MulticastListenerSession() override;

    // "MLD.StartListening" and "MLD.StopListening", each waited for; sent every time.
    void ListeningStart();
    void ListeningStop();

    // MLDv1StartListening or MLDv1StopListening.
    Schedule* createSchedule(const std::type_info& type) override;
};

}  // namespace API
