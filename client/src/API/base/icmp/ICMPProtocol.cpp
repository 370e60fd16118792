#include "icmp/ICMPProtocol.h"

#include "port/IPv4Configuration.h"

namespace API {

ICMPProtocol::ICMPProtocol(IPv4Configuration& configuration) : EchoProtocol(configuration) {}

ICMPProtocol::~ICMPProtocol() = default;

ZephrodyneServer* ICMPProtocol::ServerGet() { return ConfigurationGet().ServerGet(); }


// IPv4Configuration's typed getter of its echo protocol.
ICMPProtocol* IPv4Configuration::ProtocolIcmpGet() {
    return ProtocolChild<ICMPProtocol>([this] { return new ICMPProtocol(*this); });
}

}  // namespace API
