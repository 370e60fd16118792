/*
 * Hands the version 2 session to ListenSchedule, which carries the timed filtered listen's
 * behaviour.
 */
#include "multicast/MLDv2IPMulticastListen.h"

#include "multicast/MLDv2MulticastListenerSession.h"

namespace API {

MLDv2IPMulticastListen::MLDv2IPMulticastListen(MLDv2MulticastListenerSession& session) : ListenSchedule(session) {}

MLDv2IPMulticastListen::~MLDv2IPMulticastListen() = default;

}  // namespace API
