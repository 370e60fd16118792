#pragma once
// The ICMP echo (ping) facility of a port's IPv4 configuration (EchoProtocol.h). It sends
// "ICMPv4.CreateSession" itself before it builds a session.

#include "core/Proxy.h"
#include "icmp/EchoTraits.h"
#include "icmp/EchoProtocol.h"

namespace API {

class ZephrodyneServer;

class ICMPProtocol final : public EchoProtocol<ICMPv4EchoTraits>, public proxy::Proxiable<ICMPProtocol> {
public:
    // Named "ICMPProtocol" below `configuration`; sends nothing.
    explicit ICMPProtocol(IPv4Configuration& configuration);
    ~ICMPProtocol() override;

    // The server of the configuration's port.
    ZephrodyneServer* ServerGet();
};

}  // namespace API
