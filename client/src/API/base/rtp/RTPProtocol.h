#pragma once
// An RTP endpoint on a traffic port: the client side of one RTP session that the port's server
// runs. Made by the port (ZephrodynePort::ProtocolRtpAdd), which owns it; it creates its server
// object with the port's id and talks over the port's connection.
//
// What it shares with the RTCP endpoint (ports, remote address, destination, secrets, pads and
// protocols of each direction) is MediaEndpoint's. Settings are sent at once and kept only after
// the server took them; getters answer from what was kept. Secrets, pads and payload blocks are
// sent and forgotten. The endpoint owns one session information, through which its inbound and
// outbound results are read. Nothing is sent when the endpoint goes: the server has no command
// that destroys it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "port/PortChildLists.h"
#include "Quorvane/Communication/RTP.h"
#include "rtp/MediaTraits.h"
#include "rtp/MediaEndpoint.h"

namespace API {

class RTPSessionInfo;
class ZephrodynePort;

// One block of the outbound payload: the bytes, then five numbers that the server reads.
struct RTPPayloadBlock {
    std::vector<std::uint8_t> bytes;
    int first = 0;
    int second = 0;
    int third = 0;
    int fourth = 0;
    int fifth = 0;
};

class RTPProtocol : public MediaEndpoint<RTPTraits>, public proxy::Proxiable<RTPProtocol> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::RTPProtocol;
    using PacketInfo = Quorvane::Communication::RTP::PacketInfo;

    // Object name "RTPProtocol" below the port; creates the server object ("RTP.Create").
    explicit RTPProtocol(ZephrodynePort& port);
    ~RTPProtocol() override;

    // Makes the session information.
    void Initialize() override;
    // "LocalPort", "RemoteAddress", "RemotePort" and "LocalSSRC".
    void RegisterAttributes() override;
    // Releases the session information and the kept settings; sends nothing.
    void Finalize() override;

    // The same object for the endpoint's life.
    RTPSessionInfo* SessionInfo() const;

    // ---- sessions ------------------------------------------------------------------------------
    // Starts (stops) inbound reception unless it is already started (stopped); a refused command
    // changes nothing.
    void SessionCreate();
    void SessionDestroy();

    // ---- received packets ----------------------------------------------------------------------
    // The server's last `count` packets (the count goes unchecked), in its order.
    std::vector<PacketInfo> InboundGetLastPackets(int count) const;
    // The payloads of the same packets.
    std::vector<std::vector<std::uint8_t>> InboundGetLastPayload(int count) const;

    // ---- settings ------------------------------------------------------------------------------
    // Sent as a 64-bit number 0 to 4294967295; read back as the same 32 bits, signed.
    void LocalSSRCSet(unsigned int ssrc);
    int LocalSSRCGet() const;

    // Nanoseconds.
    void OutboundInterPacketGapSet(long long gap);
    long long OutboundInterPacketGapGet() const;
    void OutboundMinimumPacketSizeSet(int size);
    int OutboundMinimumPacketSizeGet() const;
    void OutboundLossFractionSet(double fraction);
    double OutboundLossFractionGet() const;
    // Appends `source` to the list and sends the whole list; -1 empties it instead.
    void OutboundContribSourceAdd(long long source);
    std::vector<long long> OutboundContribSourceGet() const;
    // Sent whole; read back as its low 32 bits, signed.
    void OutboundInitialTimeStampSet(long long timestamp);
    int OutboundInitialTimeStampGet() const;
    void OutboundPayloadBlockSet(const std::vector<RTPPayloadBlock>& blocks);
    void OutboundForceWrongMacSet(bool force);
    bool OutboundForceWrongMacGet() const;

    void InboundTimeStampUnitsSet(double units);
    double InboundTimeStampUnitsGet() const;
    // Kept, but not readable.
    void InboundPayloadBufferSizeSet(int size);

private:
    class Impl;
    PrivateState<RTPProtocol, Impl> impl_;
};

}  // namespace API
