#pragma once
// An MLD version 2 session (ListenSession.h): "MLD.IPv6MulticastListen" sets the source filter mode and
// the sources together; MLDv2IPMulticastListen is its schedule.

#include "core/Proxy.h"
#include "multicast/ListenSession.h"

namespace API {

class MLDv2MulticastListenerSession : public ListenSession<MLDTraits>, public proxy::Proxiable<MLDv2MulticastListenerSession> {
public:
    static constexpr Quorvane::Communication::MLD::Version WireVersion = Quorvane::Communication::MLD::Version::V2;

    // Sends "MLD.CreateSession" on `protocol` with this version and the address.
    MLDv2MulticastListenerSession(MLDProtocol& protocol, Quorvane::IPv6Address address);
    ~MLDv2MulticastListenerSession() override;
};

}  // namespace API
