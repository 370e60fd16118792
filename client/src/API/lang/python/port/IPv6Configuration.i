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

%feature("docstring") IPv6Configuration "The IPv6 layer of a traffic port."
%feature("docstring") IPv6Configuration::IpManualAdd "Adds a manual IPv6 address; a \"/\" and a prefix length may follow it (64 when absent).\n\n:param address: the address, optionally with \"/prefix\"\n:type address: str"
%feature("docstring") IPv6Configuration::IpManualRemove "Removes a manual IPv6 address.\n\n:param address: the address\n:type address: str"
%feature("docstring") IPv6Configuration::IpManualClear "Removes all manual IPv6 addresses."
%feature("docstring") IPv6Configuration::IpManualGet "The manual IPv6 addresses.\n\n:rtype: StringList"
%feature("docstring") IPv6Configuration::IpStatelessGet "The addresses from stateless autoconfiguration.\n\n:rtype: StringList"
%feature("docstring") IPv6Configuration::IpDhcpGet "The addresses leased through DHCPv6.\n\n:rtype: StringList"
%feature("docstring") IPv6Configuration::GatewaySet "Sets the manual IPv6 gateway.\n\n:param gateway: the gateway's address\n:type gateway: str"
%feature("docstring") IPv6Configuration::GatewayGet "The manual IPv6 gateway; all zeros when none is set.\n\n:rtype: str"
%feature("docstring") IPv6Configuration::GatewayManualSet "Sets the manual IPv6 gateway.\n\n:param gateway: the gateway's address\n:type gateway: str"
%feature("docstring") IPv6Configuration::GatewayManualGet "The manual IPv6 gateway; all zeros when none is set.\n\n:rtype: str"
%feature("docstring") IPv6Configuration::GatewayAdvertisedGet "The gateways learnt from router advertisements.\n\n:rtype: StringList"
%feature("docstring") IPv6Configuration::IpLinkLocalGet "The port's link-local IPv6 address.\n\n:rtype: str"
%feature("docstring") IPv6Configuration::StatelessAutoconfiguration "Runs stateless autoconfiguration, or waits for the pending asynchronous one, and returns when it finished."
%feature("docstring") IPv6Configuration::StatelessAutoconfigurationAsync "Starts stateless autoconfiguration and returns at once; StatelessAutoconfiguration collects its end."
%feature("docstring") IPv6Configuration::NeighborDiscovery "Resolves an IPv6 address with neighbour discovery.\n\n:param address: the IPv6 address\n:type address: str\n:return: the MAC address\n:rtype: str"
%feature("docstring") IPv6Configuration::Resolve "Resolves an IPv6 address to the MAC address to send to.\n\n:param address: the IPv6 address\n:type address: str\n:return: the MAC address\n:rtype: str"
%feature("docstring") IPv6Configuration::ProtocolIcmpGet "The layer's ICMPv6 echo protocol, made on first use, then the same object.\n\n:rtype: ICMPv6Protocol"
%feature("docstring") IPv6Configuration::SelectSourceAddressFor "The port's source address for a destination.\n\n:param destination: the destination's IPv6 address\n:type destination: str\n:rtype: str"
%feature("docstring") IPv6Configuration::ProtocolMldGet "The layer's MLD protocol, made on the first call.\n\n:rtype: MLDProtocol"
%feature("docstring") IPv6Configuration::ProtocolDhcpGet "The layer's DHCPv6 client; made on first use, then the same object.\n\n:rtype: DHCPv6Protocol"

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
