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

#include "Quorvane/Communication/Commands/ICMP.h"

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

struct ICMPv4Echo {
    using Configuration = IPv4Configuration;
    using Protocol = ICMPProtocol;
    using Session = ICMPEchoSession;
    using Info = ICMPEchoSessionInfo;

    using CreateSession = Quorvane::Communication::ICMPv4::CreateSession;
    using DestroySession = Quorvane::Communication::ICMPv4::DestroySession;
    using SetDestination = Quorvane::Communication::ICMPv4::SetDestinationIP;
    using SetDataSize = Quorvane::Communication::ICMPv4::SetDataSize;
    using SetEchoLoopInterval = Quorvane::Communication::ICMPv4::SetEchoLoopInterval;
    using SetEchoLoopCount = Quorvane::Communication::ICMPv4::SetEchoLoopCount;
    using SetHopCount = Quorvane::Communication::ICMPv4::SetTTL;
    using SetServiceClass = Quorvane::Communication::ICMPv4::SetTypeOfService;
    using SendEchoRequest = Quorvane::Communication::ICMPv4::SendEchoRequest;
    using StartEchoLoop = Quorvane::Communication::ICMPv4::StartEchoLoop;
    using StopEchoLoop = Quorvane::Communication::ICMPv4::StopEchoLoop;
    using ClearCounters = Quorvane::Communication::ICMPv4::ClearStats;
    using GetCounters = Quorvane::Communication::ICMPv4::GetStats;
    using GetCumulativeSnapshot = Quorvane::Communication::ICMPv4::SessionInfo::GetCumulativeSnapshot;

    static constexpr int DefaultHopCount = 255;
    static constexpr bool ProtocolCreatesSession = true;
    static constexpr bool DestroyWaits = false;

    static constexpr const char* ProtocolName = "ICMPProtocol";
    static constexpr const char* SessionName = "ICMPSession";
    static constexpr const char* InfoName = "ICMPEchoSessionInfo";
    static constexpr const char* DestinationAttribute = "DestinationIP";
    static constexpr const char* OlderCountersLine =
        "Using a pre 2.3.x call command to update the ICMPv4 session statistics.  Please update your server.";

    // The text as the wire carries it (dotted decimal without leading zeros);
    // PrivateExceptions::BadIPAddress with the text unless it is an IPv4 address.
    static std::string CanonicalDestination(const std::string& text);
    static EchoIdentifiers& Identifiers();
};

struct ICMPv6Echo {
    using Configuration = IPv6Configuration;
    using Protocol = ICMPv6Protocol;
    using Session = ICMPv6EchoSession;
    using Info = ICMPv6EchoSessionInfo;

    using CreateSession = Quorvane::Communication::ICMPv6::CreateSession;
    using DestroySession = Quorvane::Communication::ICMPv6::DestroySession;
    using SetDestination = Quorvane::Communication::ICMPv6::SetDestinationIP;
    using SetDataSize = Quorvane::Communication::ICMPv6::SetDataSize;
    using SetEchoLoopInterval = Quorvane::Communication::ICMPv6::SetEchoLoopInterval;
    using SetEchoLoopCount = Quorvane::Communication::ICMPv6::SetEchoLoopCount;
    using SetHopCount = Quorvane::Communication::ICMPv6::SetHopLimit;
    using SetServiceClass = Quorvane::Communication::ICMPv6::SetTrafficClass;
    using SendEchoRequest = Quorvane::Communication::ICMPv6::SendEchoRequest;
    using StartEchoLoop = Quorvane::Communication::ICMPv6::StartEchoLoop;
    using StopEchoLoop = Quorvane::Communication::ICMPv6::StopEchoLoop;
    using ClearCounters = Quorvane::Communication::ICMPv6::ClearStats;
    using GetCounters = Quorvane::Communication::ICMPv6::GetStats;
    using GetCumulativeSnapshot = Quorvane::Communication::ICMPv6::SessionInfo::GetCumulativeSnapshot;

    static constexpr int DefaultHopCount = 128;
    static constexpr bool ProtocolCreatesSession = false;
    static constexpr bool DestroyWaits = true;

    static constexpr const char* ProtocolName = "ICMPv6Protocol";
    static constexpr const char* SessionName = "ICMPv6EchoSession";
    static constexpr const char* InfoName = "ICMPv6EchoSessionInfo";
    static constexpr const char* DestinationAttribute = "Remote Address";
    static constexpr const char* OlderCountersLine =
        "Using a pre 2.3.x call command to update the ICMPv6 session statistics.  Please update your server.";

    // Eight groups of four lower-case hexadecimal digits; PrivateExceptions::BadIPAddress with
    // the text unless it is an IPv6 address.
    static std::string CanonicalDestination(const std::string& text);
    static EchoIdentifiers& Identifiers();
};

}  // namespace API
