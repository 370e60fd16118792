#pragma once
// The two areas of media endpoints on a traffic port, as MediaEndpoint (rtp/MediaEndpoint.h)
// sees them: the endpoint class, its object name, and the commands of the settings both share.
// The command that sets the remote address has another name in each area.

#include "Quorvane/Communication/Commands/RTCP.h"
#include "Quorvane/Communication/Commands/RTP.h"

namespace API {

class RTCPProtocol;
class RTPProtocol;

struct RTPArea {
    using Endpoint = RTPProtocol;
    static constexpr const char* Name = "RTPProtocol";

    using Create = Quorvane::Communication::RTP::Create;
    using SetLocalPort = Quorvane::Communication::RTP::SetLocalPort;
    using SetRemotePort = Quorvane::Communication::RTP::SetRemotePort;
    using SetRemoteAddress = Quorvane::Communication::RTP::SetRemoteAddress;
    using StartOutbound = Quorvane::Communication::RTP::StartOutbound;
    using SetInboundSecret = Quorvane::Communication::RTP::SetInboundSecret;
    using SetInboundPad = Quorvane::Communication::RTP::SetInboundPad;
    using SetOutboundSecret = Quorvane::Communication::RTP::SetOutboundSecret;
    using SetOutboundPad = Quorvane::Communication::RTP::SetOutboundPad;
    using SetInboundEncryption = Quorvane::Communication::RTP::SetInboundEncryptionProtocol;
    using SetOutboundEncryption = Quorvane::Communication::RTP::SetOutboundEncryptionProtocol;
    using SetInboundAuthentication = Quorvane::Communication::RTP::SetInboundAuthenticationProtocol;
    using SetOutboundAuthentication = Quorvane::Communication::RTP::SetOutboundAuthenticationProtocol;
    using EncryptionProtocol = Quorvane::Communication::RTP::EncryptionProtocol;
    using AuthenticationProtocol = Quorvane::Communication::RTP::AuthenticationProtocol;
};

struct RTCPArea {
    using Endpoint = RTCPProtocol;
    static constexpr const char* Name = "RTCPProtocol";

    using Create = Quorvane::Communication::RTCP::Create;
    using SetLocalPort = Quorvane::Communication::RTCP::SetLocalPort;
    using SetRemotePort = Quorvane::Communication::RTCP::SetRemotePort;
    using SetRemoteAddress = Quorvane::Communication::RTCP::SetRemoteIP;
    using StartOutbound = Quorvane::Communication::RTCP::StartOutbound;
    using SetInboundSecret = Quorvane::Communication::RTCP::SetInboundSecret;
    using SetInboundPad = Quorvane::Communication::RTCP::SetInboundPad;
    using SetOutboundSecret = Quorvane::Communication::RTCP::SetOutboundSecret;
    using SetOutboundPad = Quorvane::Communication::RTCP::SetOutboundPad;
    using SetInboundEncryption = Quorvane::Communication::RTCP::SetInboundEncryptionProtocol;
    using SetOutboundEncryption = Quorvane::Communication::RTCP::SetOutboundEncryptionProtocol;
    using SetInboundAuthentication = Quorvane::Communication::RTCP::SetInboundAuthenticationProtocol;
    using SetOutboundAuthentication = Quorvane::Communication::RTCP::SetOutboundAuthenticationProtocol;
    using EncryptionProtocol = Quorvane::Communication::RTCP::EncryptionProtocol;
    using AuthenticationProtocol = Quorvane::Communication::RTCP::AuthenticationProtocol;
};

}  // namespace API
