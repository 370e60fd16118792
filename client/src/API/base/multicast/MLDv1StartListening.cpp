/*
 * Hands the version 1 session to SessionSchedule, which carries the behaviour of the timed start.
 */
#include "multicast/MLDv1StartListening.h"

#include "multicast/MLDv1MulticastListenerSession.h"

namespace API {

MLDv1StartListening::MLDv1StartListening(MLDv1MulticastListenerSession& session) : SessionSchedule(session) {}

MLDv1StartListening::~MLDv1StartListening() = default;

}  // namespace API
