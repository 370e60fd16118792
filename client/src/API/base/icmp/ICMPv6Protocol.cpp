/*
 * Binds the shared echo protocol to an IPv6 configuration and adds no behaviour.
 */
#include "icmp/ICMPv6Protocol.h"

#include "port/IPv6Configuration.h"

namespace API {

ICMPv6Protocol::ICMPv6Protocol(IPv6Configuration& configuration) : EchoProtocol(configuration) {}

ICMPv6Protocol::~ICMPv6Protocol() = default;

}  // namespace API
