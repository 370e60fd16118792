#pragma once
// The size modifier that draws a frame's size between the minimum and the maximum. See
// FrameSizeModifier.h.

#include "core/Proxy.h"
#include "frame/FrameSizeModifier.h"
#include "Quorvane/Communication/Commands/Frame.h"

namespace API {

class Stream;

// Minimum 60 and maximum 1514 at first.
struct RandomSizeTraits : SizeModifierTraits {
    using Command = Quorvane::Communication::Frame::SetRandomSizeModifier;
    static constexpr const char* Name = "FrameSizeModifierRandom";
    static constexpr auto Get = &Frame::ModifierSizeRandomGet;
    static constexpr auto Make = &Frame::ModifierSizeRandomSet;
};

class FrameSizeModifierRandom : public FrameSizeModifierOf<RandomSizeTraits>,
                                public proxy::Proxiable<FrameSizeModifierRandom> {
public:
    explicit FrameSizeModifierRandom(Frame& frame) : FrameSizeModifierOf(frame) {}

    // The stream of the frame.
    Stream& StreamGet() const { return FrameGet().StreamGet(); }
};

}  // namespace API
