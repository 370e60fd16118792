// The network information of an endpoint agent: its interfaces and addresses, and the SSID of its
// Wi-Fi connection. Owned by the agent's device information.

%{
#include "coordination/NetworkInfo.h"
#include "coordination/NetworkInterface.h"
%}

namespace API {

class NetworkInterface;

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
