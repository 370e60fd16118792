/*
 * Fixes the version at V2 for a ListenSession; listening and its remembered state come from that
 * base.
 */
#include "multicast/MLDv2MulticastListenerSession.h"

namespace API {

MLDv2MulticastListenerSession::MLDv2MulticastListenerSession(MLDProtocol& protocol, Quorvane::IPv6Address address) : ListenSession(protocol, WireVersion, address) {}

MLDv2MulticastListenerSession::~MLDv2MulticastListenerSession() = default;

}  // namespace API
