/*
 * Implements the transmit tag by sending commands through the frame's client object, each naming
 * the tag by its kind. Position, format and metrics are requested on each call, whereas the
 * enabled state is kept here and IsEnabled reads it without a request. Initialize sends that state
 * before the base class initializes, and Finalize must come last because it drops the reference
 * through which everything is sent.
 */
#include "frame/FrameTagTx.h"

#include <string>
#include <tuple>

#include "core/CachedSetting.h"
#include "core/InvalidEnumException.h"
#include "core/RemoteObject.h"
#include "frame/Frame.h"
#include "frame/FrameMobile.h"
#include "frame/FrameTagConversions.h"
#include "Quorvane/Communication/Commands/Frame.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

namespace Commands = Quorvane::Communication::Frame;

class FrameTagTx::Impl {
public:
    Impl(const Quorvane::RPC::AbstractClientObject& frame, FrameTagType type) : frame(frame), type(type) {}

    // The kind as the commands carry it; a kind outside the table raises before anything is sent.
    int kind() const {
        // Callers pass kind() as a command argument, so this check runs before the send itself.
        if (type != FrameTagType::TimeStamp && type != FrameTagType::SequenceNumber) throw InvalidEnumerator(type);
        return static_cast<int>(type);
    }

    // Not owned; the frame must outlive this tag.
    const Quorvane::RPC::AbstractClientObject& frame;
    FrameTagType type;
    // Starts false, and Initialize sends this value, so a new tag is announced to the server as
    // disabled.
    CachedSetting<bool, GetterRule::Cache> enabled{false};
};

// The frame is passed twice because it plays two roles: parent in the object tree and client
// object that sends. The private constructor takes them as separate types, which lets Frame and
// FrameMobile share it.
FrameTagTx::FrameTagTx(Frame& frame, FrameTagType type) : FrameTagTx(frame, frame, type) {}

FrameTagTx::FrameTagTx(FrameMobile& frame, FrameTagType type) : FrameTagTx(frame, frame, type) {}

FrameTagTx::FrameTagTx(AbstractObject& parent, const Quorvane::RPC::AbstractClientObject& frame, FrameTagType type)
    : FrameTag(parent, "FrameTagTx", type), impl_(std::make_unique<Impl>(frame, type)) {}

FrameTagTx::~FrameTagTx() = default;

void FrameTagTx::Initialize() {
    Impl& i = *impl_;
    // If this request raises, the base class's Initialize is not run.
    i.frame.send<Commands::EnableTag>(i.kind(), i.enabled.get());
    FrameTag::Initialize();
}

void FrameTagTx::RegisterAttributes() {
    FrameTag::RegisterAttributes();
    RegisterAttribute("Enabled", &FrameTagTx::IsEnabled);
}

void FrameTagTx::Finalize() {
    // Drops this class's own state first; FrameTag::Finalize then drops the metrics and format
    // objects.
    impl_.reset();
    FrameTag::Finalize();
}

void FrameTagTx::Enable(bool enable) {
    Impl& i = *impl_;
    // The new value and the request that carries it are handed over together, leaving it to the
    // setting to run the request.
    i.enabled.set(enable, [&] { i.frame.send<Commands::EnableTag>(i.kind(), enable); });
}

bool FrameTagTx::IsEnabled() const { return impl_->enabled.get(); }

FrameTag::frame_position_type FrameTagTx::PositionGet() {
    const Impl& i = *impl_;
    return static_cast<frame_position_type>(i.frame.send<Commands::GetTagPosition>(i.kind()));
}

void FrameTagTx::PositionSet(frame_position_type position) {
    const Impl& i = *impl_;
    i.frame.send<Commands::SetTagPosition>(i.kind(), static_cast<int>(position));
}

// Nothing is returned or kept here; the position that results has to be read with PositionGet.
void FrameTagTx::PositionAutomaticSet() {
    const Impl& i = *impl_;
    i.frame.send<Commands::SetAutomaticTagPosition>(i.kind());
}

packet::TagFormat FrameTagTx::GetFormat() {
    const Impl& i = *impl_;
    // These are the kind and number of the reply, not the kind that was asked for, so they go
    // through TagFormatFromReply, which raises for an unknown kind and names the command in its
    // message.
    const auto [kind, number] = i.frame.send<Commands::GetTagFormat>(i.kind());
    return TagFormatFromReply("Frame.GetTagFormat", kind, number);
}

packet::TagMetrics FrameTagTx::GetMetrics() {
    const Impl& i = *impl_;
    return i.frame.send<Commands::GetTagMetrics>(i.kind());
}

}  // namespace API
