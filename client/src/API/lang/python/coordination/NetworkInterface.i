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

std::string NetworkInterfaceTypeToString(NetworkInterfaceType type);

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
