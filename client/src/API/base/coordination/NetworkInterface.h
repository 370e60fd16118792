#pragma once
// One network interface of an endpoint agent, as the agent last reported it: a local, read-only
// object that its owner (the agent's network information, or a sample of a network monitor)
// builds from a record and updates in place from newer ones, so references to it stay valid. It
// owns one API::WiFiLink per Wi-Fi link of an extended record.
//
// A plain record carries no type and no Wi-Fi values: an interface built from one has type
// Unknown, an empty SSID, BSSID "00:00:00:00:00:00", RSSI -127, rates and channel -1 and no
// links, and a plain update leaves those as they are. An extended update replaces everything and
// rebuilds the links.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/ChildObjects.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "coordination/NetworkTypes.h"

namespace Quorvane {
namespace Communication {
namespace MobileDevice {
struct InterfaceExt;
}  // namespace MobileDevice
}  // namespace Communication
}  // namespace Quorvane

namespace API {
namespace Detail {
struct InterfaceReading;
}  // namespace Detail

class WiFiLink;

class NetworkInterface : public AbstractObject, public proxy::Proxiable<NetworkInterface> {
public:
    // Object name "NetworkInterface" below `parent`. The extended-record forms raise
    // std::out_of_range "map::at:  key not found" for an incomplete record and change nothing.
    NetworkInterface(AbstractObject& parent, const Detail::InterfaceReading& reading);
    NetworkInterface(AbstractObject& parent, std::string name, std::string displayName, std::string mac,
                     std::vector<std::string> ipv4, std::vector<std::string> ipv6LinkLocal,
                     std::vector<std::string> ipv6Global);
    NetworkInterface(AbstractObject& parent, const Quorvane::Communication::MobileDevice::InterfaceExt& record);
    ~NetworkInterface() override;

    // "Type", "Name", "Displayname", "Mac", "IPv4", "IPv6 LinkLocal", "IPv6 Global",
    // "WiFi SSID", "WiFi BSSID", "WiFi Rssi", "WiFi Transmit speed", "WiFi Receive speed",
    // "WiFi Channel" and "Speed".
    void RegisterAttributes() override;
    void Finalize() override;

    void Update(const Detail::InterfaceReading& reading);
    void Update(std::string name, std::string displayName, std::string mac, std::vector<std::string> ipv4,
                std::vector<std::string> ipv6LinkLocal, std::vector<std::string> ipv6Global);
    void Update(const Quorvane::Communication::MobileDevice::InterfaceExt& record);

    NetworkInterfaceType TypeGet() const;
    std::string NameGet() const;
    std::string DisplayNameGet() const;
    std::string MacGet() const;
    std::vector<std::string> IPv4Get() const;
    std::vector<std::string> IPv6LinkLocalGet() const;
    std::vector<std::string> IPv6GlobalGet() const;
    std::string WiFiSsidGet() const;
    std::string WiFiBssidGet() const;
    // dBm; -127 when not reported.
    long long WiFiRssiGet() const;
    // Bits per second; -1 when not reported.
    long long WiFiTxRateGet() const;
    long long WiFiRxRateGet() const;
    // -1 when not reported.
    long long WiFiChannelGet() const;
    // The transmit rate.
    long long SpeedGet() const;
    // The links in order; replaced by the next extended update.
    std::vector<WiFiLink*> WiFiLinkGet() const;

private:
    class Impl;
    PrivateState<NetworkInterface, Impl> impl_;
};

namespace Detail {

// Takes the readings in order into `interfaces`: the first interface of the same name (exact,
// byte-wise; the empty name too) is updated, a name not held yet appends a new interface below
// `parent`. Interfaces are never removed.
void MergeInterfaces(ChildObjects<NetworkInterface>& interfaces, AbstractObject& parent,
                     const std::vector<InterfaceReading>& readings);

}  // namespace Detail
}  // namespace API
