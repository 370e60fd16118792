/*
 * Shows one interface of an agent from a stored reading, with its Wi-Fi links as child objects.
 * The constructors and the other Update overloads end in the Update that takes a reading, which
 * decides by the extended flag how much to replace. MergeInterfaces applies a list of readings to
 * a set of interfaces and is shared by the network information and the monitor samples. Interfaces
 * are updated in place, so pointers to them outlast a merge, while pointers to their links may
 * not.
 */
#include "coordination/NetworkInterface.h"

#include <utility>

#include "coordination/InterfaceRecord.h"
#include "coordination/WiFiLink.h"

namespace API {

class NetworkInterface::Impl {
public:
    // Starts with the defaults of InterfaceReading, which an interface known only from plain
    // records goes on showing: type Unknown, RSSI -127, rates and channel -1. Its own links list
    // is kept empty, as the links live in the member below.
    Detail::InterfaceReading values;
    ChildObjects<WiFiLink> links;
};

NetworkInterface::NetworkInterface(AbstractObject& parent, const Detail::InterfaceReading& reading)
    : AbstractObject(parent, "NetworkInterface"), impl_(std::make_unique<Impl>()) {
    Update(reading);
}

NetworkInterface::NetworkInterface(AbstractObject& parent, std::string name, std::string displayName, std::string mac,
                                   std::vector<std::string> ipv4, std::vector<std::string> ipv6LinkLocal,
                                   std::vector<std::string> ipv6Global)
    : AbstractObject(parent, "NetworkInterface"), impl_(std::make_unique<Impl>()) {
    Update(std::move(name), std::move(displayName), std::move(mac), std::move(ipv4), std::move(ipv6LinkLocal),
           std::move(ipv6Global));
}

// The record is read before the delegated constructor starts, so an incomplete one raises before
// any part of the interface exists.
NetworkInterface::NetworkInterface(AbstractObject& parent, const Quorvane::Communication::MobileDevice::InterfaceExt& record)
    : NetworkInterface(parent, Detail::ReadInterface(record)) {}

NetworkInterface::~NetworkInterface() = default;

void NetworkInterface::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Type", &NetworkInterface::TypeGet);
    RegisterAttribute("Name", &NetworkInterface::NameGet);
    RegisterAttribute("Displayname", &NetworkInterface::DisplayNameGet);
    RegisterAttribute("Mac", &NetworkInterface::MacGet);
    RegisterAttribute("IPv4", &NetworkInterface::IPv4Get);
    RegisterAttribute("IPv6 LinkLocal", &NetworkInterface::IPv6LinkLocalGet);
    RegisterAttribute("IPv6 Global", &NetworkInterface::IPv6GlobalGet);
    RegisterAttribute("WiFi SSID", &NetworkInterface::WiFiSsidGet);
    RegisterAttribute("WiFi BSSID", &NetworkInterface::WiFiBssidGet);
    RegisterAttribute("WiFi Rssi", &NetworkInterface::WiFiRssiGet);
    RegisterAttribute("WiFi Transmit speed", &NetworkInterface::WiFiTxRateGet);
    RegisterAttribute("WiFi Receive speed", &NetworkInterface::WiFiRxRateGet);
    RegisterAttribute("WiFi Channel", &NetworkInterface::WiFiChannelGet);
    RegisterAttribute("Speed", &NetworkInterface::SpeedGet);
}

void NetworkInterface::Finalize() { AbstractObject::Finalize(); }

void NetworkInterface::Update(const Detail::InterfaceReading& reading) {
    Detail::InterfaceReading& v = impl_->values;
    // A plain reading has mere defaults in its other fields. If an interface holds an RSSI of -50
    // and a plain reading arrives, its rssi is -127; copying the whole reading would replace the
    // real value, so just the plain fields are taken and the links stay.
    if (!reading.extended) {
        Detail::CopyPlainFields(v, reading);
        return;
    }
    v = reading;
    // The link objects made below are the one source for WiFiLinkGet; a second copy of the links
    // in the values would go unread. The loop therefore walks the links of the reading passed in,
    // not those of the stored values.
    v.links.clear();
    // The links are rebuilt: the old ones go, the last first, then one per link of the reading.
    impl_->links.clear();
    for (const Detail::WiFiLinkReading& link : reading.links) impl_->links.Add(new WiFiLink(*this, link));
}

void NetworkInterface::Update(std::string name, std::string displayName, std::string mac, std::vector<std::string> ipv4,
                              std::vector<std::string> ipv6LinkLocal, std::vector<std::string> ipv6Global) {
    // The extended flag is left false, so this takes the plain path above and keeps the type, the
    // Wi-Fi values and the links.
    Detail::InterfaceReading reading;
    reading.name = std::move(name);
    reading.displayName = std::move(displayName);
    reading.mac = std::move(mac);
    reading.ipv4 = std::move(ipv4);
    reading.ipv6LinkLocal = std::move(ipv6LinkLocal);
    reading.ipv6Global = std::move(ipv6Global);
    Update(reading);
}

void NetworkInterface::Update(const Quorvane::Communication::MobileDevice::InterfaceExt& record) {
    // The reading is complete before Update starts; a missing key raises with the interface
    // unchanged.
    Update(Detail::ReadInterface(record));
}

NetworkInterfaceType NetworkInterface::TypeGet() const { return impl_->values.type; }
std::string NetworkInterface::NameGet() const { return impl_->values.name; }
std::string NetworkInterface::DisplayNameGet() const { return impl_->values.displayName; }
std::string NetworkInterface::MacGet() const { return impl_->values.mac; }
std::vector<std::string> NetworkInterface::IPv4Get() const { return impl_->values.ipv4; }
std::vector<std::string> NetworkInterface::IPv6LinkLocalGet() const { return impl_->values.ipv6LinkLocal; }
std::vector<std::string> NetworkInterface::IPv6GlobalGet() const { return impl_->values.ipv6Global; }
std::string NetworkInterface::WiFiSsidGet() const { return impl_->values.ssid; }
std::string NetworkInterface::WiFiBssidGet() const { return impl_->values.bssid; }
long long NetworkInterface::WiFiRssiGet() const { return impl_->values.rssi; }
long long NetworkInterface::WiFiTxRateGet() const { return impl_->values.txRate; }
long long NetworkInterface::WiFiRxRateGet() const { return impl_->values.rxRate; }
long long NetworkInterface::WiFiChannelGet() const { return impl_->values.channel; }
// The speed shown is the transmit rate, the same number as WiFiTxRateGet; it is -1 while no rate
// is known.
long long NetworkInterface::SpeedGet() const { return impl_->values.txRate; }
// The pointers hold until the next extended Update, which destroys these links and makes new ones
// even if nothing changed.
std::vector<WiFiLink*> NetworkInterface::WiFiLinkGet() const { return impl_->links.Get(); }

namespace Detail {

// An interface that no reading names keeps its last values. The readings must be complete
// beforehand, as they are applied one at a time and nothing is rolled back.
void MergeInterfaces(ChildObjects<NetworkInterface>& interfaces, AbstractObject& parent,
                     const std::vector<InterfaceReading>& readings) {
    for (const InterfaceReading& reading : readings) {
        // The search runs anew for each reading and so sees interfaces added earlier in the same
        // loop. From an empty set, readings named "a", "b", "a" give two interfaces: the third
        // reading finds the first "a" and updates it, so the later values win.
        NetworkInterface* held = interfaces.Find([&](const NetworkInterface& i) { return i.NameGet() == reading.name; });
        if (held != nullptr) {
            held->Update(reading);
        } else {
            // The set takes ownership, and the new interface stands last, which keeps the order of
            // first appearance.
            interfaces.Add(new NetworkInterface(parent, reading));
        }
    }
}

}  // namespace Detail
}  // namespace API
