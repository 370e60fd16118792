#pragma once
// An ICMPv6 echo session on a port's IPv6 configuration (EchoSession.h): hop limit (default
// 128) and traffic class (default 0, not sent until set). Its constructor creates the server
// session; its destroy command is waited for, so a refusal is logged by its owner.

#include "core/Proxy.h"
#include "icmp/EchoTraits.h"
#include "icmp/EchoSession.h"

namespace API {

class ICMPv6EchoSession final : public EchoSession<ICMPv6EchoTraits>, public proxy::Proxiable<ICMPv6EchoSession> {
public:
    // Sends "ICMPv6.CreateSession" with the port's id and `identifier`; an error leaves the
    // constructor.
    ICMPv6EchoSession(ICMPv6Protocol& protocol, int identifier);
    ~ICMPv6EchoSession() override;

    void HopLimitSet(int hopLimit);
    int HopLimitGet() const;
    void TrafficClassSet(int trafficClass);
    int TrafficClassGet() const;
    void EchoStatisticsClear();

    ICMPv6Protocol* GetICMPv6Protocol();
    const ICMPv6Protocol* GetICMPv6Protocol() const;
};

}  // namespace API
