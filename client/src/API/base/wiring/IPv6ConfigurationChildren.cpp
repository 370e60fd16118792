// The IPv6 configuration's typed getters of its protocol children (declared in
// port/IPv6Configuration.h), each made on first use through the configuration's ProtocolChild.
//
// They live here, above the subsystem folders, because each makes its child's class (the DHCPv6
// client, the echo protocol, the MLD protocol), and the port's folder sits below their folders.

#include "access/DHCPv6Protocol.h"
#include "core/Exception.h"
#include "icmp/ICMPv6Protocol.h"
#include "multicast/MLDProtocol.h"
#include "port/IPv6Configuration.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/DHCPv6.h"

namespace API {

DHCPv6Protocol* IPv6Configuration::ProtocolDhcpGet() {
    return ProtocolChild<DHCPv6Protocol>([this] {
        const Quorvane::RPC::RemoteId id = PortGet()->send<Quorvane::Communication::DHCPv6::Create>();
        if (id.isEmpty()) throw TechnicalError("DHCPv6.Create answered no id");
        return new DHCPv6Protocol(*this, id);
    });
}

ICMPv6Protocol* IPv6Configuration::ProtocolIcmpGet() {
    return ProtocolChild<ICMPv6Protocol>([this] { return new ICMPv6Protocol(*this); });
}

MLDProtocol* IPv6Configuration::ProtocolMldGet() {
    return ProtocolChild<MLDProtocol>([this] { return new MLDProtocol(*this); });
}

}  // namespace API
