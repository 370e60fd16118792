/*
 * Reads the properties of an agent's device, one command per call sent through the agent, and owns
 * the agent's network information and monitors. One table of operating systems serves both
 * directions: printing searches it by API value, reading by wire value. The state sits in Impl,
 * which Finalize releases, so the getters and monitor calls belong before Finalize.
 */
#include "coordination/DeviceInfo.h"

#include "coordination/Ambrovant.h"
#include "coordination/NetworkInfo.h"
#include "coordination/NetworkInfoMonitor.h"
#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "core/InvalidEnumException.h"
#include "Quorvane/Communication/Commands/MobileDevice.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::MobileDevice;
using WireOsType = Quorvane::Communication::MobileDevice::OsType;

struct OsRow {
    DeviceOsType type;
    WireOsType wire;
    const char* text;
};
// A new operating system needs a row here as well as an enumerator: without one it prints as
// invalid, and OsTypeGet throws for its wire number.
constexpr OsRow sOsTypes[] = {
    {DeviceOsType::Android, WireOsType::Android, "Android"}, {DeviceOsType::iOS, WireOsType::iOS, "iOS"},
    {DeviceOsType::OSx, WireOsType::OSx, "OSx"},             {DeviceOsType::Linux, WireOsType::Linux, "Linux"},
    {DeviceOsType::Windows, WireOsType::Windows, "Windows"}, {DeviceOsType::Unknown, WireOsType::Unknown, "Unknown"},
};

}  // namespace

std::ostream& operator<<(std::ostream& out, DeviceOsType type) {
    for (const OsRow& row : sOsTypes)
        if (row.type == type) return out << row.text;
    return out << "(Invalid: " << static_cast<int>(type) << ")";
}

// Members in the reverse of their release order.
class DeviceInfo::Impl {
public:
    explicit Impl(Ambrovant& endpoint) : endpoint(endpoint) {}

    // Not owned: the agent owns this object and has to outlive it.
    Ambrovant& endpoint;
    ChildObject<NetworkInfo> networkInfo;
    ChildObjects<NetworkInfoMonitor> monitors;
};

DeviceInfo::DeviceInfo(Ambrovant& endpoint) : AbstractObject(endpoint, "DeviceInfo"), impl_(std::make_unique<Impl>(endpoint)) {
    // Built in the body because the network information takes this object as its parent, so the
    // base and impl_ must exist first. If it throws, no DeviceInfo comes into being.
    impl_->networkInfo = ChildObject<NetworkInfo>(new NetworkInfo(endpoint, *this));
}

DeviceInfo::~DeviceInfo() = default;

void DeviceInfo::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("DeviceBatteryLevel", &DeviceInfo::BatteryLevelGet);
    RegisterAttribute("DeviceOsType", &DeviceInfo::OsTypeGet);
    RegisterAttribute("DeviceOsVersion", &DeviceInfo::OsVersionGet);
    RegisterAttribute("DeviceType", &DeviceInfo::TypeGet);
    RegisterAttribute("DeviceGivenName", &DeviceInfo::GivenNameGet);
}

void DeviceInfo::Finalize() {
    // The children go while the base is still intact, monitors before network information by
    // Impl's member order.
    impl_.reset();
    AbstractObject::Finalize();
}

long long DeviceInfo::BatteryLevelGet() const { return impl_->endpoint.send<Commands::DeviceBatteryLevelGet>(); }

DeviceOsType DeviceInfo::OsTypeGet() const {
    const WireOsType wire = impl_->endpoint.send<Commands::DeviceOsTypeGet>();
    // The numberings differ, so a cast would not do: wire 200 matches the Android row, whose API
    // value is 0.
    for (const OsRow& row : sOsTypes)
        if (row.wire == wire) return row.type;
    // The wire value Unknown has a row and returns normally; this is reached only by a number
    // without one.
    throw InvalidEnumerator(wire);
}

std::string DeviceInfo::OsVersionGet() const { return impl_->endpoint.send<Commands::DeviceOsVersionGet>(); }

std::string DeviceInfo::TypeGet() const { return impl_->endpoint.send<Commands::DeviceTypeGet>(); }

std::string DeviceInfo::GivenNameGet() const { return impl_->endpoint.send<Commands::DeviceGivenNameGet>(); }

NetworkInfo* DeviceInfo::NetworkInfoGet() const {
    return impl_->networkInfo.Get();
}

NetworkInfoMonitor* DeviceInfo::NetworkInfoMonitorAdd() {
    // The monitor is constructed before Add runs, so a constructor that throws leaves the list as
    // it was.
    return impl_->monitors.Add(new NetworkInfoMonitor(impl_->endpoint, *this));
}

std::vector<NetworkInfoMonitor*> DeviceInfo::NetworkInfoMonitorGet() const { return impl_->monitors.Get(); }

// Pointers to this monitor from the add or get call must not be used afterwards.
void DeviceInfo::NetworkInfoMonitorRemove(NetworkInfoMonitor& monitor) { impl_->monitors.Remove(monitor); }

}  // namespace API
