/*
 * Ties a sampler on the server to a local object and to the history that reads its samples.
 * Construction makes the remote sampler first and the history last; Finalize takes them down in
 * reverse.
 */
#include "coordination/NetworkInfoMonitor.h"

#include "coordination/Ambrovant.h"
#include "coordination/DeviceInfo.h"
#include "coordination/NetworkInfoMonitorResultHistory.h"
#include "Quorvane/Communication/Commands/MobileDevice.h"

namespace API {

namespace Commands = Quorvane::Communication::MobileDevice;

NetworkInfoMonitor::NetworkInfoMonitor(Ambrovant& endpoint, DeviceInfo& parent)
    : AbstractObject(parent, "NetworkInfoMonitor"),
      RemoteObject(endpoint.getClient(), RemoteObject::created<Commands::NetworkInfoMonitorCreate>(endpoint)),
      history_(new NetworkInfoMonitorResultHistory(*this)) {}

NetworkInfoMonitor::~NetworkInfoMonitor() = default;

void NetworkInfoMonitor::Finalize() {
    // The history sends its requests with this monitor's client and remote id, so it must go
    // before the remote object is released.
    history_.reset();
    releaseRemote();
    AbstractObject::Finalize();
}

NetworkInfoMonitorResultHistory* NetworkInfoMonitor::ResultHistoryGet() { return history_.Get(); }

}  // namespace API
