// The DHCPv6 client of a port's IPv6 layer. It belongs to the configuration; scripts get it from
// IPv6Configuration_ProtocolDhcpGet and never create or delete it. Every getter asks the server.

%{
#include "access/DHCPv6Protocol.h"
#include "access/DHCPv6SessionInfo.h"
%}

typedef int int32_t;

namespace API {

class DHCPv6SessionInfo;

class DHCPv6Protocol : public AbstractObject {
public:
    void PerformAsync();
    void Perform();
    %zeph_dhcp_release
    %zeph_dhcpv6_retransmission(Solicit, "an Advertise")
    %zeph_dhcpv6_retransmission(Request, "a Reply")
    %zeph_dhcpv6_retransmission(Confirm, "a Reply")
    %zeph_dhcpv6_retransmission(Renew, "a Reply")
    %zeph_dhcpv6_retransmission(Inform, "a Reply")
    %zeph_dhcp_policy
    DHCPv6SessionInfo* DHCPv6SessionInfoGet();
};

}  // namespace API
