#pragma once
// The two families of a port's layer-3 configuration, IPv4 and IPv6. The configuration is built
// once, over one of these traits types (IPConfiguration.h); a family states what tells it apart:
//
// - its class, its object name, and the command that creates the server object with the port's
//   id;
// - its address rule;
// - its protocol children: the DHCP client, the echo protocol and the multicast protocol;
// - the state of its own requests started ahead (IPv4: resolutions per key; IPv6: one
//   autoconfiguration).

#include <map>
#include <string>
#include <utility>

#include "core/HeldReply.h"
#include "Quorvane/Communication/Commands/IPv4.h"
#include "Quorvane/Communication/Commands/IPv6.h"
#include "Quorvane/IPv4Address.h"
#include "Quorvane/IPv6Address.h"
#include "Quorvane/RPC/Future.h"

namespace API {

class DHCPv4Protocol;
class DHCPv6Protocol;
class ICMPProtocol;
class ICMPv6Protocol;
class IGMPProtocol;
class IPv4Configuration;
class IPv6Configuration;
class MLDProtocol;

struct IPv4ConfigurationTraits {
    using Configuration = IPv4Configuration;
    using Create = Quorvane::Communication::IPv4::AddIPv4Protocol;
    using Address = Quorvane::IPv4Address;
    using Dhcp = DHCPv4Protocol;
    using Icmp = ICMPProtocol;
    using Multicast = IGMPProtocol;

    static constexpr const char* ObjectName = "IPv4Configuration";

    struct Pending {
        // Uncollected resolutions by (address text as given, cache flag). Dropping a future does
        // not wait for its reply.
        std::map<std::pair<std::string, bool>, Quorvane::RPC::Future<std::string>> resolutions;
    };
};

struct IPv6ConfigurationTraits {
    using Configuration = IPv6Configuration;
    using Create = Quorvane::Communication::IPv6::AddIPv6Protocol;
    using Address = Quorvane::IPv6Address;
    using Dhcp = DHCPv6Protocol;
    using Icmp = ICMPv6Protocol;
    using Multicast = MLDProtocol;

    static constexpr const char* ObjectName = "IPv6Configuration";

    struct Pending {
        // The autoconfiguration started ahead, until it is collected.
        HeldReply<void> autoconfiguration{HeldReply<void>::Policy::KeepFirst};
    };
};

}  // namespace API
