#pragma once
// The two families of DHCP clients, DHCPv4 on a port's IPv4 configuration and DHCPv6 on its IPv6
// configuration. The client and its session information are built once, over one of these
// traits types (DHCPProtocol.h, DHCPSessionInfo.h); a family states what tells it apart:
//
// - its classes and the configuration it hangs on;
// - its command area ("DHCPv4", "DHCPv6");
// - what a PerformAsync does while a reply is held: DHCPv4 keeps the held one and sends nothing,
//   DHCPv6 sends and drops the held one unread;
// - its object names and the names of its session counters.

#include <array>

#include "core/AreaNames.h"
#include "core/HeldReply.h"
#include "Quorvane/Communication/Commands/DHCPv4.h"
#include "Quorvane/Communication/Commands/DHCPv6.h"

namespace API {

class DHCPv4Protocol;
class DHCPv4SessionInfo;
class DHCPv6Protocol;
class DHCPv6SessionInfo;
class IPv4Configuration;
class IPv6Configuration;

// The commands and types that both areas name alike, from the area's namespace.
#define ZEPH_DHCP_AREA_COMMANDS(Area)                                                              \
    ZEPH_AREA_NAMES(Area, (Perform)(Release)(GetReleaseEnabled)(SetReleaseEnabled)                 \
                              (GetRetransmissionPolicy)(SetRetransmissionPolicy))                  \
    ZEPH_AREA_NAMES(Area::SessionInfo, (CreateSessionInfo)(GetCurrentStats))                       \
    using WirePolicy = Quorvane::Communication::Area::RetransmissionPolicy

struct DHCPv4Traits {
    using Configuration = IPv4Configuration;
    using Protocol = DHCPv4Protocol;
    using Info = DHCPv4SessionInfo;

    ZEPH_DHCP_AREA_COMMANDS(DHCPv4);

    static constexpr HeldReply<void>::Policy HeldPerform = HeldReply<void>::Policy::KeepFirst;

    static constexpr const char* ProtocolName = "DHCPv4";
    static constexpr const char* InfoName = "DHCPv4SessionInfo";
    static constexpr std::array<const char*, 6> Counters{
        "Rx", "Tx", "Discover.Timestamp.Last", "Offer.Timestamp.Last", "Request.Timestamp.Last", "Ack.Timestamp.Last"};
};

struct DHCPv6Traits {
    using Configuration = IPv6Configuration;
    using Protocol = DHCPv6Protocol;
    using Info = DHCPv6SessionInfo;

    ZEPH_DHCP_AREA_COMMANDS(DHCPv6);

    static constexpr HeldReply<void>::Policy HeldPerform = HeldReply<void>::Policy::Replace;

    static constexpr const char* ProtocolName = "DHCPv6";
    static constexpr const char* InfoName = "DHCPv6SessionInfo";
    static constexpr std::array<const char*, 6> Counters{
        "Rx", "Tx", "Solicit.Timestamp.Last", "Advertise.Timestamp.Last", "Request.Timestamp.Last",
        "Reply.Timestamp.Last"};
};

#undef ZEPH_DHCP_AREA_COMMANDS

}  // namespace API
