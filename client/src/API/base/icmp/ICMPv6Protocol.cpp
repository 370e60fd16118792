#include "icmp/ICMPv6Protocol.h"

#include "port/IPv6Configuration.h"

namespace API {

ICMPv6Protocol::ICMPv6Protocol(IPv6Configuration& configuration) : EchoProtocol(configuration) {}

ICMPv6Protocol::~ICMPv6Protocol() = default;


// IPv6Configuration's typed getter of its echo protocol.
ICMPv6Protocol* IPv6Configuration::ProtocolIcmpGet() {
    return ProtocolChild<ICMPv6Protocol>([this] { return new ICMPv6Protocol(*this); });
}

}  // namespace API
