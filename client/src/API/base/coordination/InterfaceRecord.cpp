#include "coordination/InterfaceRecord.h"

#include <map>
#include <stdexcept>

namespace API {
namespace Detail {
namespace {

namespace Wire = Quorvane::Communication::MobileDevice;

template <class V> const V& Required(const std::map<int, V>& properties, int key) {
    const auto it = properties.find(key);
    if (it == properties.end()) throw std::out_of_range("map::at:  key not found");
    return it->second;
}

long long Optional(const Wire::IntegerProperties& properties, int key, long long standIn) {
    const auto it = properties.find(key);
    return it == properties.end() ? standIn : it->second;
}

}  // namespace

InterfaceReading ReadInterface(const Wire::Interface& record) {
    InterfaceReading reading;
    CopyPlainFields(reading, record);
    return reading;
}

InterfaceReading ReadInterface(const Wire::InterfaceExt& record) {
    using Keys = Wire::InterfaceKeys;
    InterfaceReading reading;
    reading.extended = true;
    reading.type = InterfaceTypeFromWire(record.type);
    CopyPlainFields(reading, record);
    reading.ssid = Required(record.texts, Keys::Ssid);
    reading.bssid = Required(record.texts, Keys::Bssid);
    reading.rssi = Optional(record.integers, Keys::Rssi, -127);
    reading.txRate = Optional(record.integers, Keys::TxRate, -1);
    reading.rxRate = Optional(record.integers, Keys::RxRate, -1);
    reading.channel = Optional(record.integers, Keys::Channel, -1);
    reading.links.reserve(record.links.size());
    for (const Wire::WifiLink& link : record.links) reading.links.push_back(ReadWiFiLink(link));
    return reading;
}

WiFiLinkReading ReadWiFiLink(const Wire::WifiLink& record) {
    using Keys = Wire::WifiLinkKeys;
    WiFiLinkReading reading;
    reading.linkId = record.linkId;
    reading.apMac = Required(record.texts, Keys::ApMac);
    reading.staMac = Required(record.texts, Keys::StaMac);
    reading.rssi = Required(record.integers, Keys::Rssi);
    reading.channel = Required(record.integers, Keys::Channel);
    reading.frequency = Required(record.integers, Keys::Frequency);
    reading.rxSpeed = Required(record.integers, Keys::RxSpeed);
    reading.txSpeed = Required(record.integers, Keys::TxSpeed);
    reading.band = WiFiBandFromCode(Required(record.integers, Keys::Band));
    reading.state = WiFiLinkStateFromCode(Required(record.integers, Keys::State));
    return reading;
}

std::vector<InterfaceReading> ReadInterfaces(const std::vector<Wire::InterfaceExt>& records) {
    std::vector<InterfaceReading> readings;
    readings.reserve(records.size());
    for (const Wire::InterfaceExt& record : records) readings.push_back(ReadInterface(record));
    return readings;
}

}  // namespace Detail
}  // namespace API
