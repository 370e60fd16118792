#include "coordination/NetworkInfoMonitor.h"

#include "coordination/Ambrovant.h"
#include "coordination/DeviceInfo.h"
#include "coordination/NetworkInfoMonitorResultHistory.h"
#include "Quorvane/Communication/Commands/MobileDevice.h"

namespace API {

namespace Commands = Quorvane::Communication::MobileDevice;

NetworkInfoMonitor::NetworkInfoMonitor(Ambrovant& endpoint, DeviceInfo& parent)
    : AbstractObject(parent, "NetworkInfoMonitor"),
      ClientObject(endpoint.getClient(), endpoint.send<Commands::NetworkInfoMonitorCreate>()) {
    try {
        history_ = ChildObject<NetworkInfoMonitorResultHistory>(new NetworkInfoMonitorResultHistory(*this));
    } catch (...) {
        getClient()->send_no_return<Commands::NetworkInfoMonitorDestroy>(getRemoteId());
        throw;
    }
}

NetworkInfoMonitor::~NetworkInfoMonitor() = default;

void NetworkInfoMonitor::Initialize() { AbstractObject::Initialize(); }

void NetworkInfoMonitor::Finalize() {
    history_.reset();
    getClient()->send_no_return<Commands::NetworkInfoMonitorDestroy>(getRemoteId());
    AbstractObject::Finalize();
}

NetworkInfoMonitorResultHistory* NetworkInfoMonitor::ResultHistoryGet() { return history_.Get(); }

}  // namespace API
