/*
 * Holds what size modifiers share whatever their kind: the size check against the port, and the
 * result object, made on first request and released in Finalize ahead of the base's own clean-up.
 */
#include "frame/FrameSizeModifier.h"

#include "core/PrivateExceptions.h"
#include "frame/Frame.h"
#include "frame/FrameSizeModifierResultSnapshot.h"
#include "port/ZephrodynePort.h"
#include "stream/Stream.h"

namespace API {

void CheckFrameSize(const ZephrodynePort& port, long long size) {
    // Both bounds are inclusive: 60 passes, 59 throws. The lower one is tested first, so a size
    // that is too small never asks for the port's maximum.
    if (size < 60) throw PrivateExceptions::FrameTooSmall(size);
    if (size > static_cast<long long>(port.MDLMaximumGet())) throw PrivateExceptions::FrameSizeExceedsMDL(size);
}

FrameSizeModifier::FrameSizeModifier(Frame& frame, const std::string& name) : AbstractObject(frame, name), frame_(frame) {}

FrameSizeModifier::~FrameSizeModifier() = default;

void FrameSizeModifier::Finalize() {
    result_.reset();
    AbstractObject::Finalize();
}

Frame& FrameSizeModifier::FrameGet() const { return frame_; }

FrameSizeModifierResultSnapshot* FrameSizeModifier::ResultGet() {
    return KeptOrMade(result_, [&] { return new FrameSizeModifierResultSnapshot(*this); });
}

void FrameSizeModifier::ResultClear() {
    if (result_) result_->Clear();
}

void FrameSizeModifier::checkSize(long long size) const { CheckFrameSize(frame_.StreamGet().PortGet(), size); }

}  // namespace API
