#pragma once
// The one reader of an endpoint agent's interface records, for its network information and for
// the samples of its network monitors. A record becomes an InterfaceReading, which holds every
// value that an API::NetworkInterface shows; the readers check the whole record first, so an
// interface is built or updated only from a complete reading:
//
//     std::vector<InterfaceReading> readings = ReadInterfaces(reply.interfaces);  // may raise
//     MergeInterfaces(interfaces, *this, readings);                               // does not
//
// An extended record must carry the texts of the Wi-Fi SSID and BSSID, and each of its Wi-Fi
// links every key that MobileDevice::WifiLink names; a missing key raises std::out_of_range
// "map::at:  key not found". A missing number of the interface itself has a stand-in: -127 for
// the RSSI, -1 for the rates and the channel.

#include <string>
#include <vector>

#include "coordination/NetworkTypes.h"
#include "Quorvane/Communication/MobileDevice.h"

namespace API {
namespace Detail {

struct WiFiLinkReading {
    long long linkId = 0;
    std::string apMac;
    std::string staMac;
    long long rssi = 0;
    long long channel = 0;
    long long frequency = 0;
    long long rxSpeed = 0;
    long long txSpeed = 0;
    WiFiBand band = WiFiBand::Unknown;
    WiFiLinkState state = WiFiLinkState::Unknown;
};

struct InterfaceReading {
    // A plain record updates the name, the display name, the MAC address and the addresses only.
    bool extended = false;
    NetworkInterfaceType type = NetworkInterfaceType::Unknown;
    std::string name;
    std::string displayName;
    std::string mac;
    std::vector<std::string> ipv4;
    std::vector<std::string> ipv6LinkLocal;
    std::vector<std::string> ipv6Global;
    std::string ssid;
    std::string bssid = "00:00:00:00:00:00";
    long long rssi = -127;
    long long txRate = -1;
    long long rxRate = -1;
    long long channel = -1;
    std::vector<WiFiLinkReading> links;
};

// The fields that a plain record updates: the name, the display name, the MAC address and the
// addresses, from a wire record or another reading.
template <class Record> void CopyPlainFields(InterfaceReading& reading, const Record& record) {
    reading.name = record.name;
    reading.displayName = record.displayName;
    reading.mac = record.mac;
    reading.ipv4 = record.ipv4;
    reading.ipv6LinkLocal = record.ipv6LinkLocal;
    reading.ipv6Global = record.ipv6Global;
}

InterfaceReading ReadInterface(const Quorvane::Communication::MobileDevice::Interface& record);
InterfaceReading ReadInterface(const Quorvane::Communication::MobileDevice::InterfaceExt& record);
WiFiLinkReading ReadWiFiLink(const Quorvane::Communication::MobileDevice::WifiLink& record);
// Every record, in order; the first incomplete one raises and nothing is returned.
std::vector<InterfaceReading> ReadInterfaces(const std::vector<Quorvane::Communication::MobileDevice::InterfaceExt>& records);

}  // namespace Detail
}  // namespace API
