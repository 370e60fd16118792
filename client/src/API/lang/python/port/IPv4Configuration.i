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
