/*
 * Turns the wire records of an agent's interfaces and Wi-Fi links into readings, which own copies
 * of the values and keep no tie to the record. The list reader calls the reader of an extended
 * record for each entry, and that one calls the link reader for each link. A required key missing
 * at any depth therefore ends the whole read by exception, before the caller has a list to merge.
 * No state is kept between calls.
 */
#include "coordination/InterfaceRecord.h"

#include <map>
#include <stdexcept>

namespace API {
namespace Detail {
namespace {

namespace Wire = Quorvane::Communication::MobileDevice;

// The result refers into the map, so it must be copied while the record still lives; the readers
// below assign it at once.
template <class K, class V> const V& Required(const std::map<K, V>& properties, K key) {
    const auto it = properties.find(key);
    if (it == properties.end()) throw std::out_of_range("map::at:  key not found");
    return it->second;
}

template <class K> long long Optional(const std::map<K, long long>& properties, K key, long long standIn) {
    const auto it = properties.find(key);
    return it == properties.end() ? standIn : it->second;
}

}  // namespace

InterfaceReading ReadInterface(const Wire::Interface& record) {
    // extended stays false here, which later makes NetworkInterface::Update leave the type, the
    // Wi-Fi values and the links alone.
    InterfaceReading reading;
    CopyPlainFields(reading, record);
    return reading;
}

InterfaceReading ReadInterface(const Wire::InterfaceExt& record) {
    using Text = Wire::InterfaceExt::StringTypes;
    using Number = Wire::InterfaceExt::IntTypes;
    InterfaceReading reading;
    reading.extended = true;
    reading.type = InterfaceTypeFromWire(record.type);
    CopyPlainFields(reading, record);
    reading.ssid = Required(record.texts, Text::Ssid);
    reading.bssid = Required(record.texts, Text::Bssid);
    reading.rssi = Optional(record.integers, Number::Rssi, -127);
    reading.txRate = Optional(record.integers, Number::TxRate, -1);
    reading.rxRate = Optional(record.integers, Number::RxRate, -1);
    reading.channel = Optional(record.integers, Number::Channel, -1);
    reading.links.reserve(record.links.size());
    for (const Wire::WifiLink& link : record.links) reading.links.push_back(ReadWiFiLink(link));
    return reading;
}

WiFiLinkReading ReadWiFiLink(const Wire::WifiLink& record) {
    using Text = Wire::WifiLink::StringTypes;
    using Number = Wire::WifiLink::IntTypes;
    WiFiLinkReading reading;
    reading.linkId = record.linkId;
    reading.apMac = Required(record.texts, Text::ApMac);
    reading.staMac = Required(record.texts, Text::StaMac);
    reading.rssi = Required(record.integers, Number::Rssi);
    reading.channel = Required(record.integers, Number::Channel);
    reading.frequency = Required(record.integers, Number::Frequency);
    reading.rxSpeed = Required(record.integers, Number::RxSpeed);
    reading.txSpeed = Required(record.integers, Number::TxSpeed);
    reading.band = WiFiBandFromCode(Required(record.integers, Number::Band));
    reading.state = WiFiLinkStateFromCode(Required(record.integers, Number::State));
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
