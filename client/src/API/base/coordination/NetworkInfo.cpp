/*
 * Keeps a local picture of one agent's network, filled by a query at construction and on each
 * refresh. A query picks one of three requests by what the server lists, turns the reply into
 * readings and merges them into the held interfaces. The SSID, the BSSID and the gathered IPv6
 * addresses are then answered from that picture without a request, while the IPv4 address is asked
 * from the agent each time.
 */
#include "coordination/NetworkInfo.h"

#include "coordination/Ambrovant.h"
#include "coordination/DeviceInfo.h"
#include "coordination/InterfaceRecord.h"
#include "coordination/NetworkInterface.h"
#include "core/ChildObjects.h"
#include "Quorvane/Communication/Commands/MobileDevice.h"
#include "Quorvane/RPC/Client.h"

namespace API {

namespace Commands = Quorvane::Communication::MobileDevice;

class NetworkInfo::Impl {
public:
    Impl(Ambrovant& endpoint, NetworkInfo& owner) : endpoint(endpoint), owner(owner) {}

    void query();
    void queryExtended();
    void queryPlain();
    void queryStub();

    Ambrovant& endpoint;
    NetworkInfo& owner;
    std::string ssid;
    std::string bssid;
    ChildObjects<NetworkInterface> interfaces;
};

// The choice is made anew for each query and runs from the richest report to the poorest, so a
// server that lists both reports is asked for the extended one.
void NetworkInfo::Impl::query() {
    const Quorvane::RPC::Client& client = *endpoint.getClient();
    if (client.hasCommand<Commands::NetworkInfoExtendGet>()) {
        queryExtended();
    } else if (client.hasCommand<Commands::NetworkInfoGet>()) {
        queryPlain();
    } else {
        queryStub();
    }
}

void NetworkInfo::Impl::queryExtended() {
    const Quorvane::Communication::MobileDevice::NetworkInfoExt reply = endpoint.send<Commands::NetworkInfoExtendGet>();
    // All records are read before the merge, since a missing key raises here and must not leave
    // some interfaces updated and others not.
    const std::vector<Detail::InterfaceReading> readings = Detail::ReadInterfaces(reply.interfaces);
    Detail::MergeInterfaces(interfaces, owner, readings);
    // The first Wi-Fi reading with a non-empty SSID supplies both values: if the first Wi-Fi
    // interface has an empty SSID and the second has "Lab", the second is taken. If none
    // qualifies, the values of the earlier query stay.
    for (const Detail::InterfaceReading& reading : readings) {
        if (reading.type == NetworkInterfaceType::WiFi && !reading.ssid.empty()) {
            ssid = reading.ssid;
            bssid = reading.bssid;
            break;
        }
    }
}

void NetworkInfo::Impl::queryPlain() {
    const Quorvane::Communication::MobileDevice::NetworkInfo reply = endpoint.send<Commands::NetworkInfoGet>();
    std::vector<Detail::InterfaceReading> readings;
    readings.reserve(reply.interfaces.size());
    for (const auto& record : reply.interfaces) readings.push_back(Detail::ReadInterface(record));
    // Unlike the extended report, this one carries the SSID and BSSID itself, and they replace the
    // held ones even when empty.
    ssid = reply.ssid;
    bssid = reply.bssid;
    Detail::MergeInterfaces(interfaces, owner, readings);
}

// Builds a record with nothing but the IPv4 address. Its name stays empty, so the next query of
// this kind finds the same interface again and updates it instead of adding another. The SSID and
// BSSID are not touched.
void NetworkInfo::Impl::queryStub() {
    Quorvane::Communication::MobileDevice::Interface record;
    record.ipv4.push_back(endpoint.send<Commands::DeviceIPv4Get>());
    Detail::MergeInterfaces(interfaces, owner, {Detail::ReadInterface(record)});
}

NetworkInfo::NetworkInfo(Ambrovant& endpoint, DeviceInfo& parent)
    : AbstractObject(parent, "NetworkInfo"), impl_(std::make_unique<Impl>(endpoint, *this)) {
    // The merge creates interfaces with this object as their parent, so the query has to wait
    // until the base and impl_ are built.
    impl_->query();
}

NetworkInfo::~NetworkInfo() = default;

void NetworkInfo::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("SSID", &NetworkInfo::SSIDGet);
    RegisterAttribute("BSSID", &NetworkInfo::BSSIDGet);
}

void NetworkInfo::Finalize() {
    // The interfaces name this object as their parent, so they go before the base is finalized.
    impl_.reset();
    AbstractObject::Finalize();
}

void NetworkInfo::RefreshImpl() {
    impl_->query();
}

std::vector<NetworkInterface*> NetworkInfo::InterfaceGet() const { return impl_->interfaces.Get(); }

std::string NetworkInfo::IPv4Get() const { return impl_->endpoint.send<Commands::DeviceIPv4Get>(); }

// Joins what the last query left, in interface order; an address held by two interfaces appears
// twice.
std::vector<std::string> NetworkInfo::IPv6GlobalGet() const {
    std::vector<std::string> addresses;
    for (const NetworkInterface* i : impl_->interfaces.Get())
        for (const std::string& a : i->IPv6GlobalGet()) addresses.push_back(a);
    return addresses;
}

std::vector<std::string> NetworkInfo::IPv6LinkLocalGet() const {
    std::vector<std::string> addresses;
    for (const NetworkInterface* i : impl_->interfaces.Get())
        for (const std::string& a : i->IPv6LinkLocalGet()) addresses.push_back(a);
    return addresses;
}

std::string NetworkInfo::SSIDGet() const { return impl_->ssid; }

std::string NetworkInfo::BSSIDGet() const { return impl_->bssid; }

}  // namespace API
