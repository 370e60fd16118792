#include "rtp/RTPProtocol.h"

#include <cstdint>
#include <stdexcept>

#include "core/ChildObject.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/RTP.h"
#include "rtp/RTPSessionInfo.h"
#include "rtp/SentSettings.h"

namespace API {

namespace Commands = Quorvane::Communication::RTP;
using Detail::SendAndKeep;
using Detail::SendOnly;

class RTPProtocol::Impl {
public:
    explicit Impl(ZephrodynePort& owner) : port(owner) {}

    ZephrodynePort& port;
    ChildObject<RTPSessionInfo> sessionInfo;
    bool inboundStarted = false;
    long long localSSRC = 0;  // the unsigned 32-bit SSRC
    int localPort = 0;
    int remotePort = 0;
    std::string remoteAddress;
    long long outboundInterPacketGap = 0;
    int outboundMinimumPacketSize = 0;
    EncryptionProtocol outboundEncryption{};
    AuthenticationProtocol outboundAuthentication{};
    double outboundLossFraction = 0.0;
    std::vector<long long> outboundContribSources;
    long long outboundInitialTimeStamp = 0;
    bool outboundForceWrongMac = false;
    double inboundTimeStampUnits = 0.0;
    EncryptionProtocol inboundEncryption{};
    AuthenticationProtocol inboundAuthentication{};
    int inboundPayloadBufferSize = 0;
};

namespace {
// The low 32 bits of a 64-bit value, as a signed 32-bit integer.
int Low32(long long value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
}  // namespace

RTPProtocol::RTPProtocol(ZephrodynePort& port)
    : AbstractObject(port, "RTPProtocol"),
      ClientObject(port.getClient(), port.send<Commands::Create>()),
      impl_(std::make_unique<Impl>(port)) {}

RTPProtocol::~RTPProtocol() = default;

void RTPProtocol::Initialize() {
    RegisterAttribute("LocalPort", &RTPProtocol::LocalPortGet);
    RegisterAttribute("RemoteAddress", &RTPProtocol::RemoteAddressGet);
    RegisterAttribute("RemotePort", &RTPProtocol::RemotePortGet);
    RegisterAttribute("LocalSSRC", &RTPProtocol::LocalSSRCGet);
    impl().sessionInfo = ChildObject<RTPSessionInfo>(new RTPSessionInfo(*this));
    AbstractObject::Initialize();
}

void RTPProtocol::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

RTPProtocol::Impl& RTPProtocol::impl() const {
    if (impl_ == nullptr) throw std::logic_error("RTPProtocol: the endpoint was finalized");
    return *impl_;
}

ZephrodynePort* RTPProtocol::PortGet() const { return &impl().port; }

RTPSessionInfo* RTPProtocol::SessionInfo() const { return impl().sessionInfo.Get(); }

// ---- sessions -----------------------------------------------------------------------------------

void RTPProtocol::SessionCreate() {
    if (impl().inboundStarted) return;
    send<Commands::StartInbound>();
    impl().inboundStarted = true;
}

void RTPProtocol::SessionDestroy() {
    if (!impl().inboundStarted) return;
    send<Commands::StopInbound>();
    impl().inboundStarted = false;
}

void RTPProtocol::SessionAddDestination(const std::string& address, int port) {
    RemoteAddressSet(address);
    RemotePortSet(port);
    send<Commands::StartOutbound>();
}

// ---- received packets ---------------------------------------------------------------------------

std::vector<RTPProtocol::PacketInfo> RTPProtocol::InboundGetLastPackets(int count) const {
    return send<Commands::GetLastPackets>(count);
}

std::vector<std::vector<std::uint8_t>> RTPProtocol::InboundGetLastPayload(int count) const {
    std::vector<std::vector<std::uint8_t>> payloads;
    for (PacketInfo& packet : InboundGetLastPackets(count)) payloads.push_back(std::move(packet.payload));
    return payloads;
}

// ---- settings -----------------------------------------------------------------------------------

void RTPProtocol::LocalPortSet(int port) { SendAndKeep<Commands::SetLocalPort>(*this, impl().localPort, port); }
int RTPProtocol::LocalPortGet() const { return impl().localPort; }

void RTPProtocol::RemoteAddressSet(const std::string& address) {
    SendAndKeep<Commands::SetRemoteAddress>(*this, impl().remoteAddress, address);
}
std::string RTPProtocol::RemoteAddressGet() const { return impl().remoteAddress; }

void RTPProtocol::RemotePortSet(int port) { SendAndKeep<Commands::SetRemotePort>(*this, impl().remotePort, port); }
int RTPProtocol::RemotePortGet() const { return impl().remotePort; }

void RTPProtocol::LocalSSRCSet(unsigned int ssrc) {
    SendAndKeep<Commands::SetLocalSSRC>(*this, impl().localSSRC, static_cast<long long>(ssrc));
}
int RTPProtocol::LocalSSRCGet() const { return Low32(impl().localSSRC); }

void RTPProtocol::OutboundInterPacketGapSet(long long gap) {
    SendAndKeep<Commands::SetOutboundInterPacketGap>(*this, impl().outboundInterPacketGap, gap);
}
long long RTPProtocol::OutboundInterPacketGapGet() const { return impl().outboundInterPacketGap; }

void RTPProtocol::OutboundMinimumPacketSizeSet(int size) {
    SendAndKeep<Commands::SetOutboundMinimumPacketSize>(*this, impl().outboundMinimumPacketSize, size);
}
int RTPProtocol::OutboundMinimumPacketSizeGet() const { return impl().outboundMinimumPacketSize; }

void RTPProtocol::OutboundSecretSet(const std::vector<std::uint8_t>& secret) {
    SendOnly<Commands::SetOutboundSecret>(*this, secret);
}
void RTPProtocol::OutboundPadSet(const std::vector<std::uint8_t>& pad) { SendOnly<Commands::SetOutboundPad>(*this, pad); }

void RTPProtocol::OutboundEncryptionProtocolSet(EncryptionProtocol protocol) {
    SendAndKeep<Commands::SetOutboundEncryptionProtocol>(*this, impl().outboundEncryption, protocol);
}
RTPProtocol::EncryptionProtocol RTPProtocol::OutboundEncryptionProtocolGet() const {
    return impl().outboundEncryption;
}

void RTPProtocol::OutboundAuthenticationProtocolSet(AuthenticationProtocol protocol) {
    SendAndKeep<Commands::SetOutboundAuthenticationProtocol>(*this, impl().outboundAuthentication, protocol);
}
RTPProtocol::AuthenticationProtocol RTPProtocol::OutboundAuthenticationProtocolGet() const {
    return impl().outboundAuthentication;
}

void RTPProtocol::OutboundLossFractionSet(double fraction) {
    SendAndKeep<Commands::SetOutboundLossFraction>(*this, impl().outboundLossFraction, fraction);
}
double RTPProtocol::OutboundLossFractionGet() const { return impl().outboundLossFraction; }

void RTPProtocol::OutboundContribSourceAdd(long long source) {
    std::vector<long long> sources = impl().outboundContribSources;
    if (source == -1)
        sources.clear();
    else
        sources.push_back(source);
    SendAndKeep<Commands::SetOutboundContributingSources>(*this, impl().outboundContribSources, std::move(sources));
}
std::vector<long long> RTPProtocol::OutboundContribSourceGet() const { return impl().outboundContribSources; }

void RTPProtocol::OutboundInitialTimeStampSet(long long timestamp) {
    SendAndKeep<Commands::SetOutboundInitialTimeStamp>(*this, impl().outboundInitialTimeStamp, timestamp);
}
int RTPProtocol::OutboundInitialTimeStampGet() const { return Low32(impl().outboundInitialTimeStamp); }

void RTPProtocol::OutboundPayloadBlockSet(const std::vector<RTPPayloadBlock>& blocks) {
    std::vector<Commands::PayloadBlock> wire;
    wire.reserve(blocks.size());
    for (const RTPPayloadBlock& block : blocks)
        wire.push_back({block.first, block.second, block.third, block.fourth, block.fifth, block.bytes});
    SendOnly<Commands::SetOutboundPayloadBlock>(*this, wire);
}

void RTPProtocol::OutboundForceWrongMacSet(bool force) {
    SendAndKeep<Commands::SetOutboundForceWrongMac>(*this, impl().outboundForceWrongMac, force);
}
bool RTPProtocol::OutboundForceWrongMacGet() const { return impl().outboundForceWrongMac; }

void RTPProtocol::InboundTimeStampUnitsSet(double units) {
    SendAndKeep<Commands::SetInboundTimeStampUnits>(*this, impl().inboundTimeStampUnits, units);
}
double RTPProtocol::InboundTimeStampUnitsGet() const { return impl().inboundTimeStampUnits; }

void RTPProtocol::InboundSecretSet(const std::vector<std::uint8_t>& secret) {
    SendOnly<Commands::SetInboundSecret>(*this, secret);
}
void RTPProtocol::InboundPadSet(const std::vector<std::uint8_t>& pad) { SendOnly<Commands::SetInboundPad>(*this, pad); }

void RTPProtocol::InboundEncryptionProtocolSet(EncryptionProtocol protocol) {
    SendAndKeep<Commands::SetInboundEncryptionProtocol>(*this, impl().inboundEncryption, protocol);
}
RTPProtocol::EncryptionProtocol RTPProtocol::InboundEncryptionProtocolGet() const { return impl().inboundEncryption; }

void RTPProtocol::InboundAuthenticationProtocolSet(AuthenticationProtocol protocol) {
    SendAndKeep<Commands::SetInboundAuthenticationProtocol>(*this, impl().inboundAuthentication, protocol);
}
RTPProtocol::AuthenticationProtocol RTPProtocol::InboundAuthenticationProtocolGet() const {
    return impl().inboundAuthentication;
}

void RTPProtocol::InboundPayloadBufferSizeSet(int size) {
    SendAndKeep<Commands::SetInboundPayloadBufferSize>(*this, impl().inboundPayloadBufferSize, size);
}

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

RTPProtocol* ZephrodynePort::ProtocolRtpAdd() { return ChildAdd<RTPProtocol>(); }

std::vector<RTPProtocol*> ZephrodynePort::ProtocolRtpGet() const { return ChildGet<RTPProtocol>(); }

void ZephrodynePort::ProtocolRtpRemove(RTPProtocol& endpoint) { ChildRemove(endpoint); }

}  // namespace API
