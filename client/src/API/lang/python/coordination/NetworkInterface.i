// The network interfaces of an endpoint agent and their Wi-Fi links, as the agent last reported
// them, with the kinds, bands and link states and their constants. All are read-only objects
// that their network information or monitor sample owns.

%{
#include "coordination/NetworkInterface.h"
#include "coordination/NetworkTypes.h"
#include "coordination/WiFiLink.h"
%}

namespace API {

// Declared scoped for the binding, so that their constants carry the enumeration's name.
enum class NetworkInterfaceType : int { Unknown = 0, Loopback = 1, Ethernet = 2, WiFi = 3 };
enum class WiFiBand : int { Unknown = 0, Band_2_4_GHz = 1, Band_5_GHz = 2, Band_6_GHz = 3, Band_60_GHz = 4 };
enum class WiFiLinkState : int { Unknown = 0, Invalid = 1, Unassociated = 2, Idle = 3, Active = 4 };

%feature("docstring") NetworkInterfaceTypeToString "The text of an interface kind; \"unknown\" for a value outside the ``NetworkInterfaceType_`` constants.\n\n:param type: a ``NetworkInterfaceType_`` constant\n:type type: int\n:rtype: str"
std::string NetworkInterfaceTypeToString(NetworkInterfaceType type);

%feature("docstring") WiFiLink "One Wi-Fi link of an endpoint agent's network interface."
%feature("docstring") WiFiLink::LinkIdGet "The link's id; 0 for a connection of a single link.\n\n:rtype: int"
%feature("docstring") WiFiLink::ApMacGet "The MAC address of the access point.\n\n:rtype: str"
%feature("docstring") WiFiLink::StaMacGet "The MAC address of the station.\n\n:rtype: str"
%feature("docstring") WiFiLink::RssiGet "The signal strength in dBm.\n\n:rtype: int"
%feature("docstring") WiFiLink::ChannelGet "The channel.\n\n:rtype: int"
%feature("docstring") WiFiLink::FrequencyGet "The frequency in hertz.\n\n:rtype: int"
%feature("docstring") WiFiLink::FrequencyBandGet "The band.\n\n:rtype: int (a ``WiFiBand_`` constant)"
%feature("docstring") WiFiLink::RxLinkSpeedGet "The receive speed in bits per second.\n\n:rtype: int"
%feature("docstring") WiFiLink::TxLinkSpeedGet "The transmit speed in bits per second.\n\n:rtype: int"
%feature("docstring") WiFiLink::StateGet "The state of the link.\n\n:rtype: int (a ``WiFiLinkState_`` constant)"

class WiFiLink : public AbstractObject {
public:
    virtual ~WiFiLink();

    int64_t LinkIdGet() const;
    std::string ApMacGet() const;
    std::string StaMacGet() const;
    int64_t RssiGet() const;
    int64_t ChannelGet() const;
    int64_t FrequencyGet() const;
    WiFiBand FrequencyBandGet() const;
    int64_t RxLinkSpeedGet() const;
    int64_t TxLinkSpeedGet() const;
    WiFiLinkState StateGet() const;
};

%feature("docstring") NetworkInterface "A network interface of an endpoint agent, as the agent last reported it."
%feature("docstring") NetworkInterface::TypeGet "The kind of interface.\n\n:rtype: int (a ``NetworkInterfaceType_`` constant)"
%feature("docstring") NetworkInterface::NameGet "The interface's name.\n\n:rtype: str"
%feature("docstring") NetworkInterface::DisplayNameGet "The interface's display name.\n\n:rtype: str"
%feature("docstring") NetworkInterface::MacGet "The interface's MAC address.\n\n:rtype: str"
%feature("docstring") NetworkInterface::IPv4Get "The interface's IPv4 addresses.\n\n:rtype: StringList"
%feature("docstring") NetworkInterface::IPv6GlobalGet "The interface's global IPv6 addresses.\n\n:rtype: StringList"
%feature("docstring") NetworkInterface::IPv6LinkLocalGet "The interface's link-local IPv6 addresses.\n\n:rtype: StringList"
%feature("docstring") NetworkInterface::WiFiSsidGet "The SSID of the Wi-Fi connection; empty when not connected.\n\n:rtype: str"
%feature("docstring") NetworkInterface::WiFiBssidGet "The BSSID of the Wi-Fi connection.\n\n:rtype: str"
%feature("docstring") NetworkInterface::WiFiRssiGet "The signal strength in dBm; -127 when not reported.\n\n:rtype: int"
%feature("docstring") NetworkInterface::WiFiTxRateGet "The transmit rate in bits per second; -1 when not reported.\n\n:rtype: int"
%feature("docstring") NetworkInterface::WiFiRxRateGet "The receive rate in bits per second; -1 when not reported.\n\n:rtype: int"
%feature("docstring") NetworkInterface::WiFiChannelGet "The Wi-Fi channel; -1 when not reported.\n\n:rtype: int"
%feature("docstring") NetworkInterface::SpeedGet "The interface's speed (its transmit rate) in bits per second; -1 when not reported.\n\n:rtype: int"
%feature("docstring") NetworkInterface::WiFiLinkGet "The Wi-Fi links of the interface.\n\n:rtype: WiFiLinkList"

class NetworkInterface : public AbstractObject {
public:
    NetworkInterfaceType TypeGet() const;
    std::string NameGet() const;
    std::string DisplayNameGet() const;
    std::string MacGet() const;
    std::vector<std::string> IPv4Get() const;
    std::vector<std::string> IPv6GlobalGet() const;
    std::vector<std::string> IPv6LinkLocalGet() const;
    std::string WiFiSsidGet() const;
    std::string WiFiBssidGet() const;
    int64_t WiFiRssiGet() const;
    int64_t WiFiTxRateGet() const;
    int64_t WiFiRxRateGet() const;
    int64_t WiFiChannelGet() const;
    int64_t SpeedGet() const;
    std::vector<API::WiFiLink*> WiFiLinkGet() const;
};

}  // namespace API
