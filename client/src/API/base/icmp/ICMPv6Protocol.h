#pragma once
// The ICMPv6 echo (ping) facility of a port's IPv6 configuration (EchoProtocol.h). Its sessions
// send "ICMPv6.CreateSession" themselves.

#include "core/Proxy.h"
#include "icmp/EchoTraits.h"
#include "icmp/EchoProtocol.h"

namespace API {

class ICMPv6Protocol final : public EchoProtocol<ICMPv6EchoTraits>, public proxy::Proxiable<ICMPv6Protocol> {
public:
    // Named "ICMPv6Protocol" below `configuration`; sends nothing.
    explicit ICMPv6Protocol(IPv6Configuration& configuration);
    ~ICMPv6Protocol() override;
};

}  // namespace API
