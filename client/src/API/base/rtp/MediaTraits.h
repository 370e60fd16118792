#pragma once
// The two areas of media endpoints on a traffic port, as MediaEndpoint (rtp/MediaEndpoint.h)
// sees them: the endpoint class, its object name, and the commands of the settings both share.
// The command that sets the remote address has another name in each area.

#include "core/AreaNames.h"
#include "Quorvane/Communication/Commands/RTCP.h"
#include "Quorvane/Communication/Commands/RTP.h"

namespace API {

class RTCPProtocol;
class RTPProtocol;

// The commands and types that both areas name alike, from the area's namespace.
#define ZEPH_MEDIA_AREA_COMMANDS(Area)                                                                  \
    ZEPH_AREA_NAMES(Area, (Create)(SetLocalPort)(SetRemotePort)(StartOutbound)(SetInboundSecret)      \
                              (SetInboundPad)(SetOutboundSecret)(SetOutboundPad)(EncryptionProtocol)  \
                              (AuthenticationProtocol))                                               \
    using SetInboundEncryption = Quorvane::Communication::Area::SetInboundEncryptionProtocol;           \
    using SetOutboundEncryption = Quorvane::Communication::Area::SetOutboundEncryptionProtocol;         \
    using SetInboundAuthentication = Quorvane::Communication::Area::SetInboundAuthenticationProtocol;   \
    using SetOutboundAuthentication = Quorvane::Communication::Area::SetOutboundAuthenticationProtocol

struct RTPTraits {
    using Endpoint = RTPProtocol;
    static constexpr const char* Name = "RTPProtocol";

    ZEPH_MEDIA_AREA_COMMANDS(RTP);
    using SetRemoteAddress = Quorvane::Communication::RTP::SetRemoteAddress;
};

struct RTCPTraits {
    using Endpoint = RTCPProtocol;
    static constexpr const char* Name = "RTCPProtocol";

    ZEPH_MEDIA_AREA_COMMANDS(RTCP);
    using SetRemoteAddress = Quorvane::Communication::RTCP::SetRemoteIP;
};

#undef ZEPH_MEDIA_AREA_COMMANDS

}  // namespace API
