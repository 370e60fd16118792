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

%feature("docstring") DeviceInfo "The device of an endpoint agent. Every getter asks the server."
%feature("docstring") DeviceInfo::BatteryLevelGet "The battery level.\n\n:rtype: int"
%feature("docstring") DeviceInfo::GivenNameGet "The name the device's user gave it.\n\n:rtype: str"
%feature("docstring") DeviceInfo::TypeGet "The device's model.\n\n:rtype: str"
%feature("docstring") DeviceInfo::OsTypeGet "The operating system.\n\n:rtype: int (a ``DeviceOsType_`` constant)"
%feature("docstring") DeviceInfo::OsVersionGet "The operating system's version.\n\n:rtype: str"
%feature("docstring") DeviceInfo::NetworkInfoGet "The agent's network information.\n\n:rtype: NetworkInfo"
%feature("docstring") DeviceInfo::NetworkInfoMonitorAdd "Creates a network monitor on the agent.\n\n:rtype: NetworkInfoMonitor"
%feature("docstring") DeviceInfo::NetworkInfoMonitorGet "The network monitors in the order they were made.\n\n:rtype: NetworkInfoMonitorList"
%feature("docstring") DeviceInfo::NetworkInfoMonitorRemove "Removes a network monitor (it is destroyed on the agent); a monitor of another device is ignored.\n\n:param monitor: the monitor\n:type monitor: NetworkInfoMonitor"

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
