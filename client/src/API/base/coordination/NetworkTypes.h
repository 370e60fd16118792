#pragma once
// The kinds of an endpoint agent's network interfaces and the band and state of a Wi-Fi link,
// with their texts and the codes that agents report for them.
//
//     NetworkInterfaceType  wire   text        WiFiBand      code    text
//     Unknown     0         other  "Unknown"   Unknown  0    other   "Unknown"
//     Loopback    1         100    "Loopback"  Band_2_4_GHz  2400    "2.4 GHz"
//     Ethernet    2         200    "Ethernet"  Band_5_GHz    5000    "5 GHz"
//     WiFi        3         300    "WiFi"      Band_6_GHz    6000    "6 GHz"
//                                              Band_60_GHz   60000   "60 GHz"
//
//     WiFiLinkState  Unknown 0 (any code outside 0 to 3), Invalid 1 (0), Unassociated 2 (1),
//                    Idle 3 (2), Active 4 (3)
//
// A code outside its table is no error: it gives Unknown.

#include <ostream>
#include <string>

namespace API {

enum class NetworkInterfaceType : int { Unknown = 0, Loopback = 1, Ethernet = 2, WiFi = 3 };
enum class WiFiBand : int { Unknown = 0, Band_2_4_GHz = 1, Band_5_GHz = 2, Band_6_GHz = 3, Band_60_GHz = 4 };
enum class WiFiLinkState : int { Unknown = 0, Invalid = 1, Unassociated = 2, Idle = 3, Active = 4 };

// The text of the table; "unknown" (lower case) for a value outside it.
std::string NetworkInterfaceTypeToString(NetworkInterfaceType type);
std::ostream& operator<<(std::ostream& out, NetworkInterfaceType type);
// The text of the table; "Unknown" for a value outside it.
std::ostream& operator<<(std::ostream& out, WiFiBand band);
std::ostream& operator<<(std::ostream& out, WiFiLinkState state);

namespace Detail {

NetworkInterfaceType InterfaceTypeFromWire(long long code);
WiFiBand WiFiBandFromCode(long long megahertz);
WiFiLinkState WiFiLinkStateFromCode(long long code);

}  // namespace Detail
}  // namespace API
