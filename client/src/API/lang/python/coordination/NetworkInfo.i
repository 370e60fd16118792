// The network information of an endpoint agent: its interfaces and addresses, and the SSID of its
// Wi-Fi connection. Owned by the agent's device information.

%{
#include "coordination/NetworkInfo.h"
#include "coordination/NetworkInterface.h"
%}

namespace API {

class NetworkInterface;

%feature("docstring") NetworkInfo "The network configuration of an endpoint agent, read when the agent is taken in and on every refresh."
%feature("docstring") NetworkInfo::InterfaceGet "The agent's network interfaces.\n\n:rtype: NetworkInterfaceList"
%feature("docstring") NetworkInfo::IPv4Get "The agent's IPv4 address, asked on every call.\n\n:rtype: str"
%feature("docstring") NetworkInfo::IPv6GlobalGet "The global IPv6 addresses of every interface.\n\n:rtype: StringList"
%feature("docstring") NetworkInfo::IPv6LinkLocalGet "The link-local IPv6 addresses of every interface.\n\n:rtype: StringList"
%feature("docstring") NetworkInfo::SSIDGet "The SSID of the agent's Wi-Fi connection.\n\n:rtype: str"
%feature("docstring") NetworkInfo::BSSIDGet "The BSSID of the agent's Wi-Fi connection.\n\n:rtype: str"

class NetworkInfo : public AbstractObject {
public:
    std::vector<API::NetworkInterface*> InterfaceGet() const;
    std::string IPv4Get() const;
    std::vector<std::string> IPv6GlobalGet() const;
    std::vector<std::string> IPv6LinkLocalGet() const;
    std::string SSIDGet() const;
    std::string BSSIDGet() const;
};

}  // namespace API
