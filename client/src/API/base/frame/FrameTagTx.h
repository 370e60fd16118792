#pragma once
// The transmit tag of one kind on a frame: whether the server writes it into the frame, and
// where. Made by the frame on first request (Frame::FrameTagTimeGet, FrameTagSequenceGet) and
// kept as long as the frame. Every command goes to the frame's server and names the frame and
// the tag's kind; nothing but the switch is kept on the client.
//
// A new tag is switched off on the server as soon as it is made (Initialize).

#include <memory>

#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "frame/FrameTag.h"

namespace Quorvane {
namespace RPC {
class AbstractClientObject;
}  // namespace RPC
}  // namespace Quorvane

namespace API {

class Frame;
class FrameMobile;

class FrameTagTx : public FrameTag, public proxy::Proxiable<FrameTagTx> {
public:
    // Object name "FrameTagTx", below `frame`; sends nothing.
    FrameTagTx(Frame& frame, FrameTagType type);
    FrameTagTx(FrameMobile& frame, FrameTagType type);
    ~FrameTagTx() override;

    // "Enabled" after the tag's attributes.
    void RegisterAttributes() override;
    // Switches the tag off on the server. When the server refuses, the error leaves and the frame
    // keeps no tag.
    void Initialize() override;
    void Finalize() override;

    // Sends the switch; kept once the server accepted it.
    void Enable(bool enable);
    // The last switch the server accepted; sends nothing.
    bool IsEnabled() const;

    // Each asks or tells the server. A position travels as a signed 32-bit integer with the same
    // bits, so 4294967295 goes out as -1 and -1 comes back as 4294967295.
    frame_position_type PositionGet() override;
    void PositionSet(frame_position_type position) override;
    // The server places the tag itself again.
    void PositionAutomaticSet();
    // A reply whose kind is neither tag kind is refused (API::TechnicalError).
    packet::TagFormat GetFormat() override;
    packet::TagMetrics GetMetrics() override;

private:
    class Impl;
    // A tag on any object that mirrors a server frame: `frame` gives the connection and the
    // remote id of every command, `parent` the tag's place in the object tree.
    FrameTagTx(AbstractObject& parent, const Quorvane::RPC::AbstractClientObject& frame, FrameTagType type);

    PrivateState<FrameTagTx, Impl> impl_;
};

}  // namespace API
