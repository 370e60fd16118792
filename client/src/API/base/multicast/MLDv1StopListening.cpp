/*
 * Hands the version 1 session to SessionSchedule, which carries the timed stop's behaviour.
 */
#include "multicast/MLDv1StopListening.h"

#include "multicast/MLDv1MulticastListenerSession.h"

namespace API {

MLDv1StopListening::MLDv1StopListening(MLDv1MulticastListenerSession& session) : SessionSchedule(session) {}

MLDv1StopListening::~MLDv1StopListening() = default;

}  // namespace API
