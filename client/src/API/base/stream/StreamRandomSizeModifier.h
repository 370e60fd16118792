#pragma once
// The stream's random size modifier: every frame of the stream takes sizes drawn between the
// minimum and the maximum. See SizeModifier.h.

#include "core/Proxy.h"
#include "frame/FrameSizeModifierRandom.h"
#include "stream/SizeModifier.h"

namespace API {

// Commits the frame modifier's initial values at first.
struct StreamRandomSize {
    using FrameModifier = FrameSizeModifierRandom;
    static constexpr auto Get = &Frame::ModifierSizeRandomGet;
    static constexpr auto Make = &Frame::ModifierSizeRandomSet;
    static constexpr const char* Name = "StreamRandomSizeModifier";
    static constexpr ModifierType Type = ModifierType::RandomSize;
};

class StreamRandomSizeModifier : public SizeModifierOf<StreamRandomSize>,
                                 public proxy::Proxiable<StreamRandomSizeModifier> {
public:
    explicit StreamRandomSizeModifier(Stream& stream) : SizeModifierOf(stream) {}
};

}  // namespace API
