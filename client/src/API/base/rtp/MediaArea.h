#pragma once
// The two areas of media endpoints on a traffic port, as MediaEndpoint (rtp/MediaEndpoint.h)
// sees them: the endpoint class, its object name, and the commands of the settings both share.
// The command that sets the remote address has another name in each area.

#include "Quorvane/Communication/Commands/RTCP.h"
#include "Quorvane/Communication/Commands/RTP.h"

namespace API {

class RTCPProtocol;
class RTPProtocol;

// The commands and types that both areas name alike, from the area's namespace.
#define ZEPH_MEDIA_AREA_COMMANDS(Area)                                                                  \
    using Create = Quorvane::Communication::Area::Create;                                               \
    using SetLocalPort = Quorvane::Communication::Area::SetLocalPort;                                   \
    using SetRemotePort = Quorvane::Communication::Area::SetRemotePort;                                 \
    using StartOutbound = Quorvane::Communication::Area::StartOutbound;                                 \
    using SetInboundSecret = Quorvane::Communication::Area::SetInboundSecret;                           \
    using SetInboundPad = Quorvane::Communication::Area::SetInboundPad;                                 \
    using SetOutboundSecret = Quorvane::Communication::Area::SetOutboundSecret;                         \
    using SetOutboundPad = Quorvane::Communication::Area::SetOutboundPad;                               \
    using SetInboundEncryption = Quorvane::Communication::Area::SetInboundEncryptionProtocol;           \
    using SetOutboundEncryption = Quorvane::Communication::Area::SetOutboundEncryptionProtocol;         \
    using SetInboundAuthentication = Quorvane::Communication::Area::SetInboundAuthenticationProtocol;   \
    using SetOutboundAuthentication = Quorvane::Communication::Area::SetOutboundAuthenticationProtocol; \
    using EncryptionProtocol = Quorvane::Communication::Area::EncryptionProtocol;                       \
    using AuthenticationProtocol = Quorvane::Communication::Area::AuthenticationProtocol

struct RTPArea {
    using Endpoint = RTPProtocol;
    static constexpr const char* Name = "RTPProtocol";

    ZEPH_MEDIA_AREA_COMMANDS(RTP);
    using SetRemoteAddress = Quorvane::Communication::RTP::SetRemoteAddress;
};

struct RTCPArea {
    using Endpoint = RTCPProtocol;
    static constexpr const char* Name = "RTCPProtocol";

    ZEPH_MEDIA_AREA_COMMANDS(RTCP);
    using SetRemoteAddress = Quorvane::Communication::RTCP::SetRemoteIP;
};

#undef ZEPH_MEDIA_AREA_COMMANDS

}  // namespace API
