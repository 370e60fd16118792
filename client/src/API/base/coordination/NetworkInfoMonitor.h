#pragma once
// A network monitor of one endpoint agent: the proxy of a sampler on the coordination server
// that records the agent's network information at a fixed interval while it runs a scenario.
// Made through the agent's device information; making it creates the sampler on the server and
// finalizing it destroys the sampler again. Its one result history downloads the samples.

#include <memory>

#include "core/AbstractObject.h"
#include "core/ChildObject.h"
#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/MobileDevice.h"

namespace API {

class Ambrovant;
class DeviceInfo;
class NetworkInfoMonitorResultHistory;

class NetworkInfoMonitor : public AbstractObject,
                           public RemoteObject<NetworkInfoMonitor, Quorvane::Communication::MobileDevice::NetworkInfoMonitorDestroy>,
                           public proxy::Proxiable<NetworkInfoMonitor> {
public:
    // Object name "NetworkInfoMonitor" below `parent`; creates the sampler for the agent on the
    // agent's connection (raising what that raises), then the history (a failure destroys the
    // sampler again, one-way).
    NetworkInfoMonitor(Ambrovant& endpoint, DeviceInfo& parent);
    ~NetworkInfoMonitor() override;

    // Releases the history, then destroys the sampler on the server without waiting; errors are
    // swallowed.
    void Finalize() override;

    NetworkInfoMonitorResultHistory* ResultHistoryGet();

private:
    ChildObject<NetworkInfoMonitorResultHistory> history_;
};

}  // namespace API
