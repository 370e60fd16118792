#pragma once
// One Wi-Fi link of an endpoint agent's network interface, as the agent last reported it (one
// per link of a multi-link connection). A local, read-only object: it is built with its
// interface's reading and replaced, never updated, by the next extended report.

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "coordination/NetworkTypes.h"

namespace Quorvane {
namespace Communication {
namespace MobileDevice {
struct WifiLink;
}  // namespace MobileDevice
}  // namespace Communication
}  // namespace Quorvane

namespace API {
namespace Detail {
struct WiFiLinkReading;
}  // namespace Detail

class WiFiLink : public AbstractObject, public proxy::Proxiable<WiFiLink> {
public:
    // Object name "NetworkInterface.WiFiLink". The record form raises std::out_of_range
    // "map::at:  key not found" for a missing key, and nothing is built.
    WiFiLink(AbstractObject& parent, const Detail::WiFiLinkReading& reading);
    WiFiLink(AbstractObject& parent, const Quorvane::Communication::MobileDevice::WifiLink& record);
    ~WiFiLink() override;

    // "LinkId", "AP Mac", "STA Mac", "RSSI", "Channel", "Frequency",
    // "Frequency Band", "Rx Link Speed", "Tx Link Speed" and "State".
    void RegisterAttributes() override;
    void Finalize() override;

    // 0: the connection uses a single link.
    long long LinkIdGet() const;
    std::string ApMacGet() const;
    std::string StaMacGet() const;
    // dBm.
    long long RssiGet() const;
    long long ChannelGet() const;
    // Hertz.
    long long FrequencyGet() const;
    WiFiBand FrequencyBandGet() const;
    // Bits per second.
    long long RxLinkSpeedGet() const;
    long long TxLinkSpeedGet() const;
    WiFiLinkState StateGet() const;

private:
    std::unique_ptr<Detail::WiFiLinkReading> values_;
};

}  // namespace API
