// The device of an endpoint agent, read live from its coordination server, and the constants of
// its operating system kinds. Owned by the agent.

%{
#include "coordination/DeviceInfo.h"
#include "coordination/NetworkInfo.h"
#include "coordination/NetworkInfoMonitor.h"
%}

namespace API {

// Declared scoped for the binding, so that its constants carry the enumeration's name.
enum class DeviceOsType : int { Android = 0, iOS = 1, OSx = 2, Linux = 3, Windows = 4, Unknown = 5 };

class NetworkInfo;
class NetworkInfoMonitor;

class DeviceInfo : public AbstractObject {
public:
    int64_t BatteryLevelGet() const;
    std::string GivenNameGet() const;
    std::string TypeGet() const;
    DeviceOsType OsTypeGet() const;
    NetworkInfo* NetworkInfoGet() const;
    NetworkInfoMonitor* NetworkInfoMonitorAdd();
    std::vector<API::NetworkInfoMonitor*> NetworkInfoMonitorGet();
    void NetworkInfoMonitorRemove(NetworkInfoMonitor& monitor);
    std::string OsVersionGet() const;
};

}  // namespace API
