#pragma once
// The device of one endpoint agent: battery level, operating system and version, model and the
// name its user gave it, each read live from the coordination server (nothing is cached); and
// the home of the agent's network information and network monitors. It has no server object:
// every request goes over the agent's connection and names the agent's remote id. The agent
// builds it with itself and owns it.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"

namespace API {

class Ambrovant;
class NetworkInfo;
class NetworkInfoMonitor;

// On the wire: iOS 100, Android 200, OSx 300, Linux 400, Windows 500, Unknown 900.
enum class DeviceOsType : int { Android = 0, iOS = 1, OSx = 2, Linux = 3, Windows = 4, Unknown = 5 };

// "Android", "iOS", "OSx", "Linux", "Windows", "Unknown"; "(Invalid: <n>)" for any other value.
std::ostream& operator<<(std::ostream& out, DeviceOsType type);

class DeviceInfo : public AbstractObject, public proxy::Proxiable<DeviceInfo> {
public:
    // Object name "DeviceInfo" below the agent; builds the network information, which queries the
    // agent at once. Only the agent's connection and remote id are used.
    explicit DeviceInfo(Ambrovant& endpoint);
    ~DeviceInfo() override;

    // "DeviceBatteryLevel", "DeviceOsType", "DeviceOsVersion", "DeviceType" and
    // "DeviceGivenName"; printing each asks the server.
    void RegisterAttributes() override;
    // Releases the monitors, the last added first, then the network information.
    void Finalize() override;

    // One request each.
    long long BatteryLevelGet() const;
    // API::InvalidEnumException of the wire type for a number outside the table.
    DeviceOsType OsTypeGet() const;
    std::string OsVersionGet() const;
    std::string TypeGet() const;
    std::string GivenNameGet() const;

    NetworkInfo* NetworkInfoGet() const;
    // A new monitor, created on the server; nothing is added when that fails.
    NetworkInfoMonitor* NetworkInfoMonitorAdd();
    // In the order of addition.
    std::vector<NetworkInfoMonitor*> NetworkInfoMonitorGet() const;
    // Finalizes (destroying it on the server) and deletes the monitor; a monitor that this
    // object does not hold is ignored.
    void NetworkInfoMonitorRemove(NetworkInfoMonitor& monitor);

private:
    class Impl;
    PrivateState<DeviceInfo, Impl> impl_;
};

}  // namespace API
