// The DHCPv4 client of a port's IPv4 layer. It belongs to the configuration; scripts get it from
// IPv4Configuration_ProtocolDhcpGet and never create or delete it. Every getter asks the server.

%{
#include "access/DHCPv4Protocol.h"
#include "access/DHCPv4SessionInfo.h"
%}

typedef int int32_t;

namespace API {

class DHCPv4SessionInfo;

class DHCPv4Protocol : public AbstractObject {
public:
    void Perform();
    void PerformAsync();
    void BroadcastFlagEnable(bool enable);
    bool BroadcastFlagIsEnabled() const;
    %zeph_dhcp_release
    %zeph_dhcp_policy
    %zeph_dhcp_first_wait_and_retries(Discover, "an Offer")
    %zeph_dhcp_first_wait_and_retries(Request, "an Ack")
    DHCPv4SessionInfo* DHCPv4SessionInfoGet();
};

}  // namespace API
