#pragma once
// The two families of echo sessions, ICMP over a port's IPv4 configuration and ICMPv6 over its
// IPv6 configuration. The protocol, session and counters classes are built once, over one of
// these traits types (EchoProtocol.h, EchoSession.h, EchoSessionInfo.h); a family states what
// tells it apart:
//
// - its classes and the configuration it hangs on;
// - its command area ("ICMPv4", "ICMPv6") and the command that sets the hop count (TTL or hop
//   limit, with its default) and the class of service (type of service or traffic class);
// - who sends CreateSession: the IPv4 protocol before it builds the session, the ICMPv6 session
//   in its own constructor;
// - whether the session's destroy command is one-way (IPv4: errors ignored) or waited for
//   (ICMPv6: an error leaves the session's Finalize, and its owner logs it);
// - its object names, the name of the destination attribute, the INFO line of a refresh over
//   the older statistics command;
// - its address rule and the canonical text of a destination;
// - its process-wide sequence of echo identifiers.

#include <string>

#include "core/AreaNames.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/ICMP.h"
#include "Quorvane/IPv4Address.h"
#include "Quorvane/IPv6Address.h"

namespace API {

class EchoIdentifiers;
class ICMPEchoSession;
class ICMPEchoSessionInfo;
class ICMPProtocol;
class ICMPv6EchoSession;
class ICMPv6EchoSessionInfo;
class ICMPv6Protocol;
class IPv4Configuration;
class IPv6Configuration;

// What both families do alike over their own address type: the canonical text of a destination
// (PrivateExceptions::BadIPAddress with the text unless it is an address of the family), and the
// family's own process-wide sequence of echo identifiers.
template <class Traits, class Address> struct EchoAddressing {
    static std::string CanonicalDestination(const std::string& text);
    static EchoIdentifiers& Identifiers();
};

// The commands that both areas name alike, from the area's namespace.
#define ZEPH_ECHO_AREA_COMMANDS(Area)                                                              \
    ZEPH_AREA_NAMES(Area, (CreateSession)(DestroySession)(SetDataSize)(SetEchoLoopInterval)        \
                              (SetEchoLoopCount)(SendEchoRequest)(StartEchoLoop)(StopEchoLoop))    \
    ZEPH_AREA_NAMES(Area::SessionInfo, (GetCumulativeSnapshot))                                    \
    using SetDestination = Quorvane::Communication::Area::SetDestinationIP;                        \
    using ClearCounters = Quorvane::Communication::Area::ClearStats;                               \
    using GetCounters = Quorvane::Communication::Area::GetStats

// Destinations travel as dotted decimal text without leading zeros.
struct ICMPv4EchoTraits : EchoAddressing<ICMPv4EchoTraits, Quorvane::IPv4Address> {
    using Configuration = IPv4Configuration;
    using Protocol = ICMPProtocol;
    using Session = ICMPEchoSession;
    using Info = ICMPEchoSessionInfo;

    ZEPH_ECHO_AREA_COMMANDS(ICMPv4);
    using SetHopCount = Quorvane::Communication::ICMPv4::SetTTL;
    using SetServiceClass = Quorvane::Communication::ICMPv4::SetTypeOfService;

    static constexpr int DefaultHopCount = 255;
    static constexpr bool ProtocolCreatesSession = true;
    static constexpr DestroyWait SessionDestroy = DestroyWait::None;

    static constexpr const char* ProtocolName = "ICMPProtocol";
    static constexpr const char* SessionName = "ICMPSession";
    static constexpr const char* InfoName = "ICMPEchoSessionInfo";
    static constexpr const char* DestinationAttribute = "DestinationIP";
    static constexpr const char* OlderCountersLine =
        "Using a pre 2.3.x call command to update the ICMPv4 session statistics.  Please update your server.";
};

// Destinations travel as eight groups of four lower-case hexadecimal digits.
struct ICMPv6EchoTraits : EchoAddressing<ICMPv6EchoTraits, Quorvane::IPv6Address> {
    using Configuration = IPv6Configuration;
    using Protocol = ICMPv6Protocol;
    using Session = ICMPv6EchoSession;
    using Info = ICMPv6EchoSessionInfo;

    ZEPH_ECHO_AREA_COMMANDS(ICMPv6);
    using SetHopCount = Quorvane::Communication::ICMPv6::SetHopLimit;
    using SetServiceClass = Quorvane::Communication::ICMPv6::SetTrafficClass;

    static constexpr int DefaultHopCount = 128;
    static constexpr bool ProtocolCreatesSession = false;
    static constexpr DestroyWait SessionDestroy = DestroyWait::Reply;

    static constexpr const char* ProtocolName = "ICMPv6Protocol";
    static constexpr const char* SessionName = "ICMPv6EchoSession";
    static constexpr const char* InfoName = "ICMPv6EchoSessionInfo";
    static constexpr const char* DestinationAttribute = "Remote Address";
    static constexpr const char* OlderCountersLine =
        "Using a pre 2.3.x call command to update the ICMPv6 session statistics.  Please update your server.";
};

#undef ZEPH_ECHO_AREA_COMMANDS

}  // namespace API
