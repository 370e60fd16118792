// A port's IPv4 layer: its address, netmask and gateway, and address resolution. The
// configuration belongs to its port; scripts get it from the port and never create or delete it.

%{
#include "port/IPv4Configuration.h"
#include "multicast/IGMPProtocol.h"
#include "access/DHCPv4Protocol.h"
#include "icmp/ICMPProtocol.h"
%}

namespace API {

class IGMPProtocol;
class DHCPv4Protocol;
class ICMPProtocol;

%feature("docstring") IPv4Configuration "The IPv4 layer of a traffic port."
%feature("docstring") IPv4Configuration::IpSet "Sets the port's IPv4 address; a \"/\" and a prefix length after it set the netmask too.\n\n:param address: the address, optionally with \"/prefix\"\n:type address: str"
%feature("docstring") IPv4Configuration::IpGet "The port's IPv4 address.\n\n:rtype: str"
%feature("docstring") IPv4Configuration::GatewaySet "Sets the port's IPv4 gateway.\n\n:param gateway: the gateway's address\n:type gateway: str"
%feature("docstring") IPv4Configuration::GatewayGet "The port's IPv4 gateway.\n\n:rtype: str"
%feature("docstring") IPv4Configuration::NetmaskSet "Sets the port's netmask.\n\n:param netmask: the netmask in dotted form\n:type netmask: str"
%feature("docstring") IPv4Configuration::NetmaskGet "The port's netmask.\n\n:rtype: str"
%feature("docstring") IPv4Configuration::ProtocolArp "Resolves an IPv4 address with ARP, or collects the answer of an earlier ProtocolArpAsync.\n\n:param address: the IPv4 address\n:type address: str\n:return: the MAC address\n:rtype: str"
%feature("docstring") IPv4Configuration::ProtocolArpAsync "Starts an ARP resolution and returns at once; a later ProtocolArp for the address collects the answer.\n\n:param address: the IPv4 address\n:type address: str"
%feature("docstring") IPv4Configuration::ProtocolGratuitousArpRequest "Sends a gratuitous ARP request for the port's address."
%feature("docstring") IPv4Configuration::ProtocolGratuitousArpReply "Sends a gratuitous ARP reply for the port's address."
%feature("docstring") IPv4Configuration::Resolve "Resolves an IPv4 address to the MAC address to send to, or collects the answer of an earlier ResolveAsync.\n\n:param address: the IPv4 address\n:type address: str\n:return: the MAC address\n:rtype: str"
%feature("docstring") IPv4Configuration::ProtocolIcmpGet "The layer's ICMP echo protocol, made on first use, then the same object.\n\n:rtype: ICMPProtocol"
%feature("docstring") IPv4Configuration::ResolveAsync "Starts a resolution and returns at once; a later Resolve for the address collects the answer.\n\n:param address: the IPv4 address\n:type address: str"
%feature("docstring") IPv4Configuration::ProtocolIgmpGet "The layer's IGMP protocol, made on the first call.\n\n:rtype: IGMPProtocol"
%feature("docstring") IPv4Configuration::ProtocolDhcpGet "The layer's DHCPv4 client; made on first use, then the same object.\n\n:rtype: DHCPv4Protocol"

class IPv4Configuration : public Layer3Configuration {
public:
    void IpSet(const std::string& address);
    std::string IpGet() const;
    void GatewaySet(const std::string& gateway);
    std::string GatewayGet() const;
    void NetmaskSet(const std::string& netmask);
    std::string NetmaskGet() const;

    std::string ProtocolArp(const std::string& address);
    void ProtocolArpAsync(const std::string& address);
    void ProtocolGratuitousArpRequest();
    void ProtocolGratuitousArpReply();
    std::string Resolve(const std::string& address);
    void ResolveAsync(const std::string& address);

    IGMPProtocol* ProtocolIgmpGet();
    DHCPv4Protocol* ProtocolDhcpGet();
    ICMPProtocol* ProtocolIcmpGet();
};

}  // namespace API
