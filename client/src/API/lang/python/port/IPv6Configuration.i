// A port's IPv6 layer: its manual, stateless and DHCP addresses, its gateways, and neighbour
// resolution. The configuration belongs to its port; scripts get it from the port and never
// create or delete it. Address lists come back as new StringList objects that the script owns.

%{
#include "port/IPv6Configuration.h"
#include "multicast/MLDProtocol.h"
#include "access/DHCPv6Protocol.h"
#include "icmp/ICMPv6Protocol.h"
%}

namespace API {

class MLDProtocol;
class DHCPv6Protocol;
class ICMPv6Protocol;

class IPv6Configuration : public Layer3Configuration {
public:
    void IpManualAdd(const std::string& address);
    void IpManualRemove(const std::string& address);
    void IpManualClear();
    std::vector<std::string> IpManualGet() const;
    std::vector<std::string> IpStatelessGet() const;
    std::vector<std::string> IpDhcpGet() const;

    void GatewaySet(const std::string& gateway);
    std::string GatewayGet() const;
    void GatewayManualSet(const std::string& gateway);
    std::string GatewayManualGet() const;
    std::vector<std::string> GatewayAdvertisedGet() const;

    std::string IpLinkLocalGet() const;

    void StatelessAutoconfiguration();
    void StatelessAutoconfigurationAsync();
    std::string NeighborDiscovery(const std::string& address);
    std::string Resolve(const std::string& address);
    std::string SelectSourceAddressFor(const std::string& destination);

    MLDProtocol* ProtocolMldGet();
    DHCPv6Protocol* ProtocolDhcpGet();
    ICMPv6Protocol* ProtocolIcmpGet();
};

}  // namespace API
