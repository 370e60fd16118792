/*
 * Binds the shared echo protocol to an IPv4 configuration and finds the server through it.
 */
#include "icmp/ICMPProtocol.h"

#include "port/IPv4Configuration.h"

namespace API {

ICMPProtocol::ICMPProtocol(IPv4Configuration& configuration) : EchoProtocol(configuration) {}

ICMPProtocol::~ICMPProtocol() = default;

ZephrodyneServer* ICMPProtocol::ServerGet() { return ConfigurationGet().ServerGet(); }

}  // namespace API
