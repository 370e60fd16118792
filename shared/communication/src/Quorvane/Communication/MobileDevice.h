#pragma once
// What an endpoint agent reports about itself through its coordination server: its state, its
// app's log level, its operating system, and the records of its network interfaces (plain and
// extended), of their Wi-Fi links and of the network monitor's samples.
//
// Extended records carry open property maps keyed by numbers from 100 on, each map by its
// record's own key type (IntTypes for the numbers, StringTypes for the texts); readers take the
// keys they know and ignore the others, which a map keeps like any other key.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/RPC/Pack.h"

namespace Quorvane {
namespace Communication {
namespace MobileDevice {

// The agent's state as the coordination server sees it.
enum class DeviceState : int { Unavailable = 100, Available = 200, Reserved = 300, Running = 400, Starting = 500 };

// The threshold of the agent app's log.
enum class LogLevel : int { Debug = 100, Info = 200, Warning = 300, Error = 400, Critical = 500 };

// The agent's operating system.
enum class OsType : int { iOS = 100, Android = 200, OSx = 300, Linux = 400, Windows = 500, Unknown = 900 };

// The kind of a network interface; any other number is not classified.
enum class InterfaceType : int { Loopback = 100, Ethernet = 200, WiFi = 300 };

// One interface of a plain report.
struct Interface {
    std::string name;
    std::string displayName;
    std::string mac;
    std::vector<std::string> ipv4;
    std::vector<std::string> ipv6LinkLocal;
    std::vector<std::string> ipv6Global;

    static constexpr auto fields() {
        return std::make_tuple(&Interface::name, &Interface::displayName, &Interface::mac, &Interface::ipv4,
                               &Interface::ipv6LinkLocal, &Interface::ipv6Global);
    }
};

// One Wi-Fi link of an interface (link id 0: the connection uses a single link). Every key named
// below is required.
struct WifiLink {
    enum class IntTypes : int {
        Rssi = 100,       // dBm
        TxSpeed = 101,    // bits per second
        RxSpeed = 102,    // bits per second
        Channel = 103,
        Frequency = 104,  // hertz
        Band = 105,       // MHz: 2400, 5000, 6000 or 60000
        State = 106,      // 0 to 3
    };
    enum class StringTypes : int {
        StaMac = 100,
        ApMac = 101,
    };

    long long linkId = 0;
    std::map<IntTypes, long long> integers;
    std::map<StringTypes, std::string> texts;

    static constexpr auto fields() { return std::make_tuple(&WifiLink::linkId, &WifiLink::integers, &WifiLink::texts); }
};

// One interface of an extended report. The texts Ssid and Bssid are required; a missing number
// has a fixed stand-in.
struct InterfaceExt {
    enum class IntTypes : int {
        Rssi = 100,     // dBm
        TxRate = 101,   // bits per second; also the interface speed
        Channel = 102,
        RxRate = 103,   // bits per second
    };
    enum class StringTypes : int {
        Ssid = 100,     // empty when not connected
        Bssid = 101,    // colon-separated hexadecimal
    };

    int type = 0;
    std::string name;
    std::string displayName;
    std::string mac;
    std::vector<std::string> ipv4;
    std::vector<std::string> ipv6LinkLocal;
    std::vector<std::string> ipv6Global;
    std::map<IntTypes, long long> integers;
    std::map<StringTypes, std::string> texts;
    std::vector<WifiLink> links;

    static constexpr auto fields() {
        return std::make_tuple(&InterfaceExt::type, &InterfaceExt::name, &InterfaceExt::displayName, &InterfaceExt::mac,
                               &InterfaceExt::ipv4, &InterfaceExt::ipv6LinkLocal, &InterfaceExt::ipv6Global,
                               &InterfaceExt::integers, &InterfaceExt::texts, &InterfaceExt::links);
    }
};

// The plain report: the SSID and BSSID of the Wi-Fi connection, and the interfaces.
struct NetworkInfo {
    std::string ssid;
    std::string bssid;
    std::vector<Interface> interfaces;

    static constexpr auto fields() {
        return std::make_tuple(&NetworkInfo::ssid, &NetworkInfo::bssid, &NetworkInfo::interfaces);
    }
};

// The extended report; the two property maps are read by nothing on the client, and no key of
// theirs has a name.
struct NetworkInfoExt {
    enum class IntTypes : int {};
    enum class StringTypes : int {};

    std::map<IntTypes, long long> integers;
    std::map<StringTypes, std::string> texts;
    std::vector<InterfaceExt> interfaces;

    static constexpr auto fields() {
        return std::make_tuple(&NetworkInfoExt::integers, &NetworkInfoExt::texts, &NetworkInfoExt::interfaces);
    }
};

// One sample of the network monitor: its time, the length of the sampled interval (both in
// nanoseconds) and the interfaces at that time.
struct NetworkInfoMonitorResultData {
    long long timestamp = 0;
    long long intervalDuration = 0;
    NetworkInfoExt networkInfo;

    static constexpr auto fields() {
        return std::make_tuple(&NetworkInfoMonitorResultData::timestamp, &NetworkInfoMonitorResultData::intervalDuration,
                               &NetworkInfoMonitorResultData::networkInfo);
    }
};

// One reply of the monitor: the server's time of the reply and the samples it hands out, oldest
// first.
struct NetworkInfoMonitorResultHistory {
    long long refreshTimestamp = 0;
    std::vector<NetworkInfoMonitorResultData> samples;

    static constexpr auto fields() {
        return std::make_tuple(&NetworkInfoMonitorResultHistory::refreshTimestamp,
                               &NetworkInfoMonitorResultHistory::samples);
    }
};

}  // namespace MobileDevice
}  // namespace Communication
}  // namespace Quorvane
