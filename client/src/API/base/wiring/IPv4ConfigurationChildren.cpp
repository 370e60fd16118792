// The IPv4 configuration's typed getters of its protocol children (declared in
// port/IPv4Configuration.h), each made on first use through the configuration's ProtocolChild.
//
// They live here, above the subsystem folders, because each makes its child's class (the DHCP
// client, the echo protocol, the IGMP protocol), and the port's folder sits below their folders.

#include "access/DHCPv4Protocol.h"
#include "core/Exception.h"
#include "icmp/ICMPProtocol.h"
#include "multicast/IGMPProtocol.h"
#include "port/IPv4Configuration.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/DHCPv4.h"

namespace API {

DHCPv4Protocol* IPv4Configuration::ProtocolDhcpGet() {
    return ProtocolChild<DHCPv4Protocol>([this] {
        const Quorvane::RPC::RemoteId id = PortGet()->send<Quorvane::Communication::DHCPv4::Create>();
        if (id.isEmpty()) throw TechnicalError("DHCPv4.Create answered no id");
        return new DHCPv4Protocol(*this, id);
    });
}

ICMPProtocol* IPv4Configuration::ProtocolIcmpGet() {
    return ProtocolChild<ICMPProtocol>([this] { return new ICMPProtocol(*this); });
}

IGMPProtocol* IPv4Configuration::ProtocolIgmpGet() {
    return ProtocolChild<IGMPProtocol>([this] { return new IGMPProtocol(*this); });
}

}  // namespace API
