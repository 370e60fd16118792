/*
 * Turns setter calls on an RTP endpoint into commands to the server and remembers the accepted
 * values in Impl. Most setters pass through SendAndKeep, which sends first and stores afterwards,
 * so a refused value leaves the getter's answer as it was; payload blocks go through SendOnly and
 * are not stored. Starting and stopping reception is guarded by a flag in Impl, while received
 * packets are fetched from the server on request. Initialize creates the session information and
 * Finalize drops it together with the kept settings.
 */
#include "rtp/RTPProtocol.h"

#include <cstdint>

#include "core/ChildObject.h"
#include "core/WrappingArithmetic.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/RTP.h"
#include "rtp/RTPSessionInfo.h"
#include "rtp/SentSettings.h"

namespace API {

namespace Commands = Quorvane::Communication::RTP;
using Detail::KeptSetting;
using Detail::SendAndKeep;
using Detail::SendOnly;

// State that lives from construction to Finalize. The starting values below are local constants,
// not values read from the server.
class RTPProtocol::Impl {
public:
    ChildObject<RTPSessionInfo> sessionInfo;
    // Records the last start or stop that this object got through; the server is not asked for its
    // own state.
    bool inboundStarted = false;
    KeptSetting<long long> localSSRC{0};  // the unsigned 32-bit SSRC
    KeptSetting<long long> outboundInterPacketGap{0};
    KeptSetting<int> outboundMinimumPacketSize{0};
    KeptSetting<double> outboundLossFraction{0.0};
    KeptSetting<std::vector<long long>> outboundContribSources{std::vector<long long>()};
    KeptSetting<long long> outboundInitialTimeStamp{0};
    KeptSetting<bool> outboundForceWrongMac{false};
    KeptSetting<double> inboundTimeStampUnits{0.0};
    KeptSetting<int> inboundPayloadBufferSize{0};
};

RTPProtocol::RTPProtocol(ZephrodynePort& port) : MediaEndpoint(port), impl_(std::make_unique<Impl>()) {}

RTPProtocol::~RTPProtocol() = default;

// Until this has run, the endpoint has no session information for SessionInfo to hand out.
void RTPProtocol::Initialize() {
    impl_->sessionInfo = ChildObject<RTPSessionInfo>(new RTPSessionInfo(*this));
    MediaEndpoint::Initialize();
}

void RTPProtocol::RegisterAttributes() {
    MediaEndpoint::RegisterAttributes();
    RegisterAttribute("LocalPort", &RTPProtocol::LocalPortGet);
    RegisterAttribute("RemoteAddress", &RTPProtocol::RemoteAddressGet);
    RegisterAttribute("RemotePort", &RTPProtocol::RemotePortGet);
    // Registered through the signed getter, so an SSRC of 4294967295 shows as -1.
    RegisterAttribute("LocalSSRC", &RTPProtocol::LocalSSRCGet);
}

void RTPProtocol::Finalize() {
    impl_.reset();
    MediaEndpoint::Finalize();
}

// The pointer is borrowed: impl_ owns the object and releases it in Finalize, so callers must
// neither delete it nor use it after that.
RTPSessionInfo* RTPProtocol::SessionInfo() const { return impl_->sessionInfo.Get(); }

// ---- sessions -----------------------------------------------------------------------------------

void RTPProtocol::SessionCreate() {
    if (impl_->inboundStarted) return;
    send<Commands::StartInbound>();
    // Set only after the send has returned. If the send throws, the flag stays false and the next
    // SessionCreate sends the command again; SessionDestroy relies on the same order.
    impl_->inboundStarted = true;
}

void RTPProtocol::SessionDestroy() {
    if (!impl_->inboundStarted) return;
    send<Commands::StopInbound>();
    impl_->inboundStarted = false;
}

// ---- received packets ---------------------------------------------------------------------------

std::vector<RTPProtocol::PacketInfo> RTPProtocol::InboundGetLastPackets(int count) const {
    return send<Commands::GetLastPackets>(count);
}

std::vector<std::vector<std::uint8_t>> RTPProtocol::InboundGetLastPayload(int count) const {
    std::vector<std::vector<std::uint8_t>> payloads;
    // The loop works on a temporary vector that lives until the loop ends, so each payload can be
    // moved out instead of copied.
    for (PacketInfo& packet : InboundGetLastPackets(count)) payloads.push_back(std::move(packet.payload));
    return payloads;
}

// ---- settings -----------------------------------------------------------------------------------

void RTPProtocol::LocalSSRCSet(unsigned int ssrc) {
    // Widening from unsigned keeps the value positive: 4294967295 is sent and kept as 4294967295,
    // and only LocalSSRCGet turns it into -1.
    SendAndKeep<Commands::SetLocalSSRC>(*this, impl_->localSSRC, static_cast<long long>(ssrc));
}
int RTPProtocol::LocalSSRCGet() const { return Low32(impl_->localSSRC.get()); }

void RTPProtocol::OutboundInterPacketGapSet(long long gap) {
    SendAndKeep<Commands::SetOutboundInterPacketGap>(*this, impl_->outboundInterPacketGap, gap);
}
long long RTPProtocol::OutboundInterPacketGapGet() const { return impl_->outboundInterPacketGap.get(); }

void RTPProtocol::OutboundMinimumPacketSizeSet(int size) {
    SendAndKeep<Commands::SetOutboundMinimumPacketSize>(*this, impl_->outboundMinimumPacketSize, size);
}
int RTPProtocol::OutboundMinimumPacketSizeGet() const { return impl_->outboundMinimumPacketSize.get(); }

void RTPProtocol::OutboundLossFractionSet(double fraction) {
    SendAndKeep<Commands::SetOutboundLossFraction>(*this, impl_->outboundLossFraction, fraction);
}
double RTPProtocol::OutboundLossFractionGet() const { return impl_->outboundLossFraction.get(); }

void RTPProtocol::OutboundContribSourceAdd(long long source) {
    // Edits a copy, so a refused command leaves the kept list unchanged. With {5, 7} kept, adding
    // 9 sends {5, 7, 9}, adding 7 sends {5, 7, 7} since duplicates are not filtered, and -1 sends
    // an empty list.
    std::vector<long long> sources = impl_->outboundContribSources.get();
    if (source == -1)
        sources.clear();
    else
        sources.push_back(source);
    SendAndKeep<Commands::SetOutboundContributingSources>(*this, impl_->outboundContribSources, std::move(sources));
}
std::vector<long long> RTPProtocol::OutboundContribSourceGet() const { return impl_->outboundContribSources.get(); }

void RTPProtocol::OutboundInitialTimeStampSet(long long timestamp) {
    SendAndKeep<Commands::SetOutboundInitialTimeStamp>(*this, impl_->outboundInitialTimeStamp, timestamp);
}
// The kept value is still the full 64-bit one: after setting 4294967301 (2^32 + 5) this returns 5,
// and after 2147483648 it returns -2147483648.
int RTPProtocol::OutboundInitialTimeStampGet() const { return Low32(impl_->outboundInitialTimeStamp.get()); }

// Converts the blocks to the wire type and sends the list as a whole; an empty input sends an
// empty list.
void RTPProtocol::OutboundPayloadBlockSet(const std::vector<RTPPayloadBlock>& blocks) {
    std::vector<Commands::PayloadBlock> wire;
    wire.reserve(blocks.size());
    // The initializer is positional: the five numbers come first and the bytes last, unlike in
    // RTPPayloadBlock, where the bytes lead. Reordering the fields of either struct means
    // revisiting this line.
    for (const RTPPayloadBlock& block : blocks)
        wire.push_back({block.first, block.second, block.third, block.fourth, block.fifth, block.bytes});
    SendOnly<Commands::SetOutboundPayloadBlock>(*this, wire);
}

void RTPProtocol::OutboundForceWrongMacSet(bool force) {
    SendAndKeep<Commands::SetOutboundForceWrongMac>(*this, impl_->outboundForceWrongMac, force);
}
bool RTPProtocol::OutboundForceWrongMacGet() const { return impl_->outboundForceWrongMac.get(); }

void RTPProtocol::InboundTimeStampUnitsSet(double units) {
    SendAndKeep<Commands::SetInboundTimeStampUnits>(*this, impl_->inboundTimeStampUnits, units);
}
double RTPProtocol::InboundTimeStampUnitsGet() const { return impl_->inboundTimeStampUnits.get(); }

void RTPProtocol::InboundPayloadBufferSizeSet(int size) {
    SendAndKeep<Commands::SetInboundPayloadBufferSize>(*this, impl_->inboundPayloadBufferSize, size);
}

}  // namespace API
