#pragma once
// One MLD listener session: a multicast address that a port's IPv6 layer listens to, with MLD
// version 1 or 2 (MembershipSession.h). The MLD protocol builds the session of its version
// (MLDv1MulticastListenerSession, ...).

#include "multicast/MembershipTraits.h"
#include "multicast/MembershipSession.h"

namespace API {

class MLDMulticastListenerSession : public MembershipSession<MLDTraits> {
public:
    ~MLDMulticastListenerSession() override;

    // The parent protocol; PrivateExceptions::NullPointerException "MLDProtocol" without one.
    MLDProtocol& GetMLDProtocol();

protected:
    // Sends "MLD.CreateSession" on `protocol` with the version and the address.
    MLDMulticastListenerSession(MLDProtocol& protocol, Quorvane::Communication::MLD::Version version,
                                Quorvane::IPv6Address address);
};

}  // namespace API
