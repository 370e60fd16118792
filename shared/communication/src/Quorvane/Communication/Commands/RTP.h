#pragma once
// Commands of an RTP endpoint on a traffic port: its creation with the port's id, its settings,
// inbound and outbound sessions, the last packets received and its results. Every command but
// Create takes the endpoint's id first. The area has no command that destroys an endpoint or
// stops outbound traffic.

#include <string>
#include <vector>

#include "Quorvane/Communication/RTP.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace RTP {

using Bytes = std::vector<unsigned char>;

// The port's remote id; gives the new endpoint's remote id.
struct Create : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};

struct StartInbound : RPC::CommandType<void, RPC::RemoteId> {};
struct StopInbound : RPC::CommandType<void, RPC::RemoteId> {};
struct StartOutbound : RPC::CommandType<void, RPC::RemoteId> {};

struct SetLocalPort : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetRemoteAddress : RPC::CommandType<void, RPC::RemoteId, std::string> {};
struct SetRemotePort : RPC::CommandType<void, RPC::RemoteId, int> {};
// The unsigned 32-bit SSRC, as a 64-bit number.
struct SetLocalSSRC : RPC::CommandType<void, RPC::RemoteId, long long> {};

struct SetOutboundInterPacketGap : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct SetOutboundMinimumPacketSize : RPC::CommandType<void, RPC::RemoteId, int> {};
struct SetOutboundSecret : RPC::CommandType<void, RPC::RemoteId, Bytes> {};
struct SetOutboundPad : RPC::CommandType<void, RPC::RemoteId, Bytes> {};
struct SetOutboundEncryptionProtocol : RPC::CommandType<void, RPC::RemoteId, EncryptionProtocol> {};
struct SetOutboundAuthenticationProtocol : RPC::CommandType<void, RPC::RemoteId, AuthenticationProtocol> {};
struct SetOutboundLossFraction : RPC::CommandType<void, RPC::RemoteId, double> {};
// The whole list, also when empty.
struct SetOutboundContributingSources : RPC::CommandType<void, RPC::RemoteId, std::vector<long long>> {};
struct SetOutboundInitialTimeStamp : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct SetOutboundPayloadBlock : RPC::CommandType<void, RPC::RemoteId, std::vector<PayloadBlock>> {};
struct SetOutboundForceWrongMac : RPC::CommandType<void, RPC::RemoteId, bool> {};

struct SetInboundTimeStampUnits : RPC::CommandType<void, RPC::RemoteId, double> {};
struct SetInboundSecret : RPC::CommandType<void, RPC::RemoteId, Bytes> {};
struct SetInboundPad : RPC::CommandType<void, RPC::RemoteId, Bytes> {};
struct SetInboundEncryptionProtocol : RPC::CommandType<void, RPC::RemoteId, EncryptionProtocol> {};
struct SetInboundAuthenticationProtocol : RPC::CommandType<void, RPC::RemoteId, AuthenticationProtocol> {};
struct SetInboundPayloadBufferSize : RPC::CommandType<void, RPC::RemoteId, int> {};

// (endpoint, count): the last packets received, oldest first as the server orders them.
struct GetLastPackets : RPC::CommandType<std::vector<PacketInfo>, RPC::RemoteId, int> {};

// One counter map per remote source.
struct GetInboundResults : RPC::CommandType<std::vector<InboundResult>, RPC::RemoteId> {};
struct GetOutboundResult : RPC::CommandType<OutboundResult, RPC::RemoteId> {};

}  // namespace RTP
}  // namespace Communication
}  // namespace Quorvane
