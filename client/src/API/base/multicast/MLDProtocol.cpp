/*
 * Gives the shared membership protocol its MLD face, with one add and one destroy per listener
 * version, all working on the session list in the base.
 */
#include "multicast/MLDProtocol.h"

#include "port/IPv6Configuration.h"
#include "multicast/MLDv1MulticastListenerSession.h"
#include "multicast/MLDv2MulticastListenerSession.h"

namespace API {

MLDProtocol::MLDProtocol(IPv6Configuration& configuration) : MembershipProtocol(configuration) {}

MLDProtocol::~MLDProtocol() = default;

MLDv1MulticastListenerSession* MLDProtocol::SessionV1Add(const std::string& address) {
    // The body of add is in MembershipProtocol.cpp, so a new session class also needs an
    // instantiation there to link.
    return add<MLDv1MulticastListenerSession>(address);
}

MLDv2MulticastListenerSession* MLDProtocol::SessionV2Add(const std::string& address) {
    return add<MLDv2MulticastListenerSession>(address);
}

void MLDProtocol::SessionDestroy(MLDv1MulticastListenerSession& session) { destroy(session); }

void MLDProtocol::SessionDestroy(MLDv2MulticastListenerSession& session) { destroy(session); }

}  // namespace API
