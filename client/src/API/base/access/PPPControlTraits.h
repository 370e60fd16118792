#pragma once
// The two network control protocols of PPP, IPv4CP and IPv6CP. What they share is built once,
// over one of these traits types (PPPControlProtocol.h); a family states what tells it apart:
// its class, its command area, its object name and the names of the attributes that show the
// negotiated local and remote values (an address for IPv4CP, an interface identifier for IPv6CP).

#include "core/AreaNames.h"
#include "Quorvane/Communication/Commands/PPP.h"

namespace API {

class IPv4CPProtocol;
class IPv6CPProtocol;

struct IPv4CPTraits {
    using Protocol = IPv4CPProtocol;

    ZEPH_AREA_NAMES(PPP::IPv4CP, (Open)(Close))
    using GetLocal = Quorvane::Communication::PPP::IPv4CP::GetLocalIPAddress;
    using GetRemote = Quorvane::Communication::PPP::IPv4CP::GetRemoteIPAddress;

    static constexpr const char* Name = "IPv4CP";
    static constexpr const char* LocalAttribute = "IPAddress";
    static constexpr const char* RemoteAttribute = "RemoteIPAddress";
};

struct IPv6CPTraits {
    using Protocol = IPv6CPProtocol;

    ZEPH_AREA_NAMES(PPP::IPv6CP, (Open)(Close))
    using GetLocal = Quorvane::Communication::PPP::IPv6CP::GetLocalInterfaceId;
    using GetRemote = Quorvane::Communication::PPP::IPv6CP::GetRemoteInterfaceId;

    static constexpr const char* Name = "IPv6CP";
    static constexpr const char* LocalAttribute = "InterfaceIdentifier";
    static constexpr const char* RemoteAttribute = "InterfaceIdentifierRemote";
};

}  // namespace API
