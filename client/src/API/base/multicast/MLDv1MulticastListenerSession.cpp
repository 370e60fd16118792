/*
 * Drives a version 1 listener by plain start and stop commands, either at once or through a
 * schedule object for the same session.
 */
#include "multicast/MLDv1MulticastListenerSession.h"

#include "multicast/MLDSchedules.h"

namespace API {

namespace Commands = Quorvane::Communication::MLD;

MLDv1MulticastListenerSession::MLDv1MulticastListenerSession(MLDProtocol& protocol, Quorvane::IPv6Address address)
    : MLDMulticastListenerSession(protocol, WireVersion, address) {}

MLDv1MulticastListenerSession::~MLDv1MulticastListenerSession() = default;

// Nothing is compared with an earlier call, so starting twice sends the command twice.
void MLDv1MulticastListenerSession::ListeningStart() { send<Commands::StartListening>(); }

void MLDv1MulticastListenerSession::ListeningStop() { send<Commands::StopListening>(); }

Schedule* MLDv1MulticastListenerSession::createSchedule(const std::type_info& type) {
    // Each schedule takes this session by reference and is matched by its exact type; other types
    // fall through to refuseSchedule, which must not return.
    if (type == typeid(MLDv1StartListening)) return new MLDv1StartListening(*this);
    if (type == typeid(MLDv1StopListening)) return new MLDv1StopListening(*this);
    refuseSchedule("MLDv1MulticastListenerSession", type);
}

}  // namespace API
