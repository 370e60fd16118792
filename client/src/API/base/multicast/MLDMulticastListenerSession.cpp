/*
 * Passes protocol, version and address up to MembershipSession, which does the work, and offers
 * its parent lookup under an MLD name.
 */
#include "multicast/MLDMulticastListenerSession.h"

#include "multicast/MLDProtocol.h"

namespace API {

MLDMulticastListenerSession::MLDMulticastListenerSession(MLDProtocol& protocol, Quorvane::Communication::MLD::Version version,
                                                         Quorvane::IPv6Address address)
    : MembershipSession(protocol, version, address) {}

MLDMulticastListenerSession::~MLDMulticastListenerSession() = default;

MLDProtocol& MLDMulticastListenerSession::GetMLDProtocol() { return ProtocolGet(); }

}  // namespace API
