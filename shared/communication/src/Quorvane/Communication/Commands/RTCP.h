#pragma once
// Commands of an RTCP endpoint on a traffic port: its creation with the port's id, its settings,
// outbound control traffic, the RTP session it watches, the inbound capture id and its results.
// Every command but Create takes the endpoint's id first. The area has no command that destroys
// an endpoint or stops its traffic.

#include <string>
#include <vector>

#include "Quorvane/Communication/RTCP.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace RTCP {

using Bytes = std::vector<unsigned char>;

// The port's remote id; gives the new endpoint's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};

struct SetLocalPort : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetRemotePort : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetRemoteIP : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetLocalSSRC : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct SetPacketizationPeriod : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetSessionBandwidth : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetTimestampUnit : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetControlTrafficFrag : RPC::CommandType<void, RPC::RemoteId, double> {};

struct SetSDESCName : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetSDESName : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetSDESEmail : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetSDESPhone : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetSDESLoc : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetSDESTool : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetSDESNote : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetSDESSendCName : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct SetSDESSendName : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct SetSDESSendEmail : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct SetSDESSendPhone : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct SetSDESSendLoc : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct SetSDESSendNote : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct SetSDESSendTool : RPC::CommandType<void, RPC::RemoteId, bool> {};

struct SetInboundSecret : RPC::CommandType<void, RPC::RemoteId, Bytes> {};
struct SetInboundPad : RPC::CommandType<void, RPC::RemoteId, Bytes> {};
struct SetOutboundSecret : RPC::CommandType<void, RPC::RemoteId, Bytes> {};
struct SetOutboundPad : RPC::CommandType<void, RPC::RemoteId, Bytes> {};
struct SetInboundEncryptionProtocol : RPC::CommandType<void, RPC::RemoteId, EncryptionProtocol> {};
struct SetOutboundEncryptionProtocol : RPC::CommandType<void, RPC::RemoteId, EncryptionProtocol> {};
struct SetInboundAuthenticationProtocol : RPC::CommandType<void, RPC::RemoteId, AuthenticationProtocol> {};
struct SetOutboundAuthenticationProtocol : RPC::CommandType<void, RPC::RemoteId, AuthenticationProtocol> {};

struct SetMinRtcpPacketSize : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetDisableRtcpReports : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct SetDisableRtcpBye : RPC::CommandType<void, RPC::RemoteId, bool> {};
struct SetEnableRtcpXr : RPC::CommandType<void, RPC::RemoteId, bool> {};
// The whole list as one 32-bit integer node.
struct SetSequenceNumbers : RPC::CommandType<void, RPC::RemoteId, std::vector<int>> {};
struct SetOutboundCaptureId : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetInboundCaptureId : RPC::CommandType<long long, RPC::RemoteId> {};

struct StartOutbound : RPC::CommandType<void, RPC::RemoteId> {};
// (endpoint, the RTP endpoint's id).
struct WatchRTPSession : RPC::CommandType<void, RPC::RemoteId, RPC::RemoteId> {};

// One record per remote source.
struct GetInboundResults : RPC::CommandType<std::vector<InboundResult>, RPC::RemoteId> {};
struct GetOutboundResult : RPC::CommandType<OutboundResult, RPC::RemoteId> {};

}  // namespace RTCP
}  // namespace Communication
}  // namespace Quorvane
